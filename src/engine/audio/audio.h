#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace dustmark {

/// Plays a sound from its object's place, and falls silent when the object is deactivated or destroyed.
/// Whether it is playing follows the ticks, so the game is the same with and without an audio device.
class AudioSource : public Component {
public:
    SoundPtr sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// 0 is heard alike everywhere; 1 comes from its place, and fades linearly between the two distances.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    /// From the beginning, after `delay` real seconds. A source that is not running plays nothing.
    void play(float delay = 0);
    /// On top of whatever the source is playing.
    void playOnce(SoundPtr extra, float volumeFactor = 1);
    void pause();
    void resume();
    void stop();
    /// Also while it waits for its delay; not while paused, nor for `playOnce`.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
};

/// The ears. Without a running one, sounds are heard from the main camera.
class AudioListener : public Component {
    void onEnable() override;
};

namespace audio {

// Both multiply everything that is heard, from 0 to 1, and outlive a scene.
float listenerVolume();
void setListenerVolume(float volume);
float masterVolume();
void setMasterVolume(float volume);

/// Raised with the resource path of every sound that begins.
Event<const std::string&>& soundPlayed();

} // namespace audio
} // namespace dustmark
