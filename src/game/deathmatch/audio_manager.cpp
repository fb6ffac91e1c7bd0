/*
 * Plays the arena's sounds by type: the type's name and the playback options go to addSource, and
 * the source that comes back gets this manager's distances. The static play goes through Instance,
 * so a manager has to be created before the first sound.
 */
#include "game/deathmatch/audio_manager.h"

#include "engine/storage/fields.h"

namespace dustmark::Deathmatch {

const StoredType& storedType(SoundTypesDeathmatch) {
    // The names follow the order of the enumerators, and a new one has to go into the same place
    // in both lists.
    static const StoredType type = enumType(
        "SoundTypesDeathmatch", {"Bullet_hit_wall", "Hero_revolver_shot", "Hero_riffle_shot", "Explosions",
                                 "Enemy_pistol_shot", "Enemy_riffle_shot", "Hero_hit", "Enemy_hit", "Get_coins",
                                 "Get_Power_Up", "Win", "TimeTick", "FootStep", "RevolverReload", "empty"});
    return type;
}

void AudioManager::onCreate() {
    // The first manager stays in charge; a later one does not replace it.
    if (!Instance)
        Instance = *this;
}

AudioSource& AudioManager::AddAudioSourceByType(SoundTypesDeathmatch soundType, Object& parent, bool destroy,
                                                float playTime) {
    // The marker -1 is no duration, so it is turned into an empty option here.
    const Playback playback{.destroy = destroy,
                            .playTime = playTime == wholeClip ? std::nullopt : std::optional{playTime}};
    AudioSource& source = addSource(nameOf(soundType), parent, playback);
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    return source;
}

void AudioManager::play(SoundTypesDeathmatch soundType, Object& parent) {
    Instance->AddAudioSourceByType(soundType, parent, true, wholeClip);
}

} // namespace dustmark::Deathmatch
