/*
 * Plays each requested sound through a temporary AudioSource that is removed once the sound has
 * run its length. Sounds come from a cache by path, which onCreate fills with the common ones and
 * playSound extends on demand. townSound::play goes through the static Sound reference, so the
 * controller must have been created first.
 */
#include "game/arcade/sound_controller_arcade.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace dustmark {
namespace {

constexpr std::array preloaded{"sound/Arcade_sounds/Build",
                               "sound/Arcade_sounds/Chop_1",
                               "sound/Arcade_sounds/Chop_2",
                               "sound/Arcade_sounds/Chop_3",
                               townSound::collect,
                               "sound/Arcade_sounds/footstep_grass_run_01",
                               "sound/Arcade_sounds/footstep_grass_run_02",
                               "sound/Arcade_sounds/footstep_grass_run_03",
                               townSound::coins,
                               "sound/Arcade_sounds/Quest_Done",
                               "sound/Arcade_sounds/Quest_Start",
                               "sound/Arcade_sounds/Stone_1",
                               "sound/Arcade_sounds/Stone_2",
                               "sound/Arcade_sounds/Stone_3",
                               townSound::window};

constexpr float farthestHeard = 100;

} // namespace

void SoundControllerArcade::onCreate() {
    Sound = *this;
    audio::setListenerVolume(volume);
    for (const char* path : preloaded)
        _allSound.emplace(path, loadSound(path));
}

void SoundControllerArcade::playSound(const std::string& names, float val, float timeWait, Ref<Object> target) {
    // Indexing adds an empty entry for a new path. If no sound is found the entry stays empty, and
    // the next request for that path searches again.
    SoundPtr& sound = _allSound[names];
    if (!sound)
        sound = findSound(names);
    if (sound)
        startRoutine(play(sound, val, timeWait, target));
}

// The parameters are taken by value because the routine can outlive the call that started it.
Routine SoundControllerArcade::play(SoundPtr sound, float val, float timeWait, Ref<Object> target) {
    const Ref<AudioSource> source = (target ? *target : object()).add<AudioSource>();
    source->sound = sound;
    if (target) {
        source->spatialBlend = 1;
        source->maxDistance = farthestHeard;
    } else {
        source->volume = val;
    }
    if (timeWait > 0)
        co_await seconds(timeWait);
    // The target may be destroyed during the wait, and its source with it, so the reference is
    // tested again before use.
    if (!source)
        co_return;
    source->play();
    // The removal delay is the sound's length, so it has to be set after the wait; set earlier, it
    // would cut a delayed sound short.
    destroyComponent(source, sound->seconds());
}

void townSound::play(const std::string& path) {
    SoundControllerArcade::Sound->playSound(path, 1);
}

} // namespace dustmark
