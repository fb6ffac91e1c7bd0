/*
 * Plays one-shot sounds. A call finds its clip in a map, gives a new AudioSource the settings, and
 * leaves it to a routine that waits out the delay, starts it and schedules its removal, so sounds
 * overlap without sharing a source. Creation fills the map with the common clips and publishes the
 * object through the static reference that other combat code calls.
 */
#include "game/combat/sound_controll.h"

#include "engine/scene/scene.h"

namespace dustmark {
namespace {

constexpr float variation = 0.15f;
constexpr float silentBeyond = 100;

constexpr std::array commonClips{
    "sound/Hero_riffle/Riffle_shoot",
    "sound/Hero_riffle_2/Riffle_Reload",
    "sound/Enemy_pistol/Enemy_revolver_1",
    "sound/Enemy_pistol/Enemy_revolver_2",
    "sound/Enemy_riffle/Enemy_rifle_1",
    "sound/Enemy_riffle/Enemy_rifle_2",
    "sound/Impact_walls/bullet_impact_1",
    "sound/Impact_walls/bullet_impact_2",
    "sound/Impact_walls/bullet_impact_3",
    "sound/Impact_walls/bullet_impact_4",
    "sound/Explosions/explosion-1",
    "sound/Explosions/explosion-2",
    "sound/Explosions/explosion-3",
    "sound/Gatling/Shoot_Combat_Helicopter",
    "sound/Gatling/Aim_end",
    "sound/Gatling/Aim_start",
    "sound/Cannon/Shoot_canon_2",
    "sound/Impact_hero/bullet_impact_glass",
    "sound/Impact_hero/bullet_impact_body_flesh_1",
    "sound/Hero_riffle_2/Riffle_Draw_1",
    "sound/Hero_riffle_2/Riffle_Draw_2",
    "sound/other/upgradeBtn",
    "sound/other/SFX_FastUiClick_03_wav",
    "sound/Arcade_sounds/Get_coins",
};

Routine playThenRemove(Ref<AudioSource> source, float delay) {
    if (delay > 0)
        co_await seconds(delay);
    // The source may have gone during the delay, for instance with the target that carried it.
    if (!source)
        co_return;
    source->play();
    destroyComponent(source, source->sound->seconds());
}

} // namespace

void SoundControll::onCreate() {
    sound = this;
    audio::setListenerVolume(volume);
    for (const char* path : commonClips)
        cache(path);
}

void SoundControll::playSound(std::string_view names, float val, float timeWait, Ref<Object> target, float pitch,
                              bool randomize) {
    SoundPtr clip = getClip(names);
    if (randomize) {
        // Volume and pitch are rolled separately, each by a factor of 0.85 to 1.15: a volume of
        // 0.8 comes out between 0.68 and 0.92.
        val *= 1 + rng().range(-variation, variation);
        pitch *= 1 + rng().range(-variation, variation);
    }
    if (!clip)
        clip = cache(names);
    if (!clip)
        return;

    auto& source = (target ? *target : object()).add<AudioSource>();
    source.sound = clip;
    source.volume = val;
    source.pitch = pitch;
    source.spatialBlend = target ? 1 : 0;
    source.maxDistance = silentBeyond;
    startRoutine(playThenRemove(source, timeWait));
}

SoundPtr SoundControll::getClip(std::string_view name) const {
    const auto found = _allSound.find(name);
    return found == _allSound.end() ? nullptr : found->second;
}

SoundPtr SoundControll::cache(std::string_view path) {
    SoundPtr clip = findSound(path);
    // A path without a clip leaves no entry, so it is looked up again at the next call and the map
    // holds no null.
    if (clip)
        _allSound.emplace(path, clip);
    return clip;
}

} // namespace dustmark
