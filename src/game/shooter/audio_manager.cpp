/*
 * Plays the shooter's sounds by enumerator. The static calls go through `playOnce`, which picks
 * the object to sound from, to the scene's instance, which looks the entry up by the enumerator's
 * name. `Instance` must be set before a sound is played.
 */
#include "game/shooter/audio_manager.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/storage/fields.h"
#include "game/shooter/level_manager.h"

namespace dustmark {

namespace {

void playOnce(SoundTypes soundType, Ref<Object> parent, float pitch) {
    Object& holder = parent ? *parent : LevelManager::Instance->object();
    AudioManager::Instance->AddAudioSourceByType(soundType, holder, true, pitch);
}

} // namespace

const StoredType& storedType(SoundTypes) {
    // The names follow the order of the enumerators, so a new sound has to be added at the same
    // place in both lists.
    static const StoredType type =
        enumType("SoundTypes",
                 {"Bullet_hit_wall", "Hero_revolver_shot", "Hero_riffle_shot", "Explosions", "Enemy_pistol_shot",
                  "Enemy_riffle_shot", "Get_coins", "Hero_hit", "Enemy_hit", "Stone_hit", "DynamitThrow", "empty"});
    return type;
}

void AudioManager::onCreate() {
    if (!Instance)
        Instance = *this;
}

AudioSource& AudioManager::AddAudioSourceByType(SoundTypes soundType, Object& parent, bool destroy, float pitch) {
    // `ownPitch` becomes no pitch at all, which leaves the entry's own in force. The exact
    // comparison holds because the constant is passed on unchanged.
    return addSource(nameOf(soundType), parent,
                     {.destroy = destroy, .pitch = pitch == ownPitch ? std::nullopt : std::optional{pitch}});
}

void AudioManager::play(SoundTypes soundType, Ref<Object> parent) {
    playOnce(soundType, parent, ownPitch);
}

void AudioManager::playVaried(SoundTypes soundType, Ref<Object> parent) {
    playOnce(soundType, parent, rng().range(0.8f, 1.2f));
}

} // namespace dustmark
