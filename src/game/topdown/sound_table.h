#pragma once

#include "engine/audio/audio.h"

#include <optional>
#include <string>
#include <vector>

namespace dustmark {

/// Plays named sound entries through one-shot sources. The main save's music switch silences them too.
class SoundTable : public Component {
public:
    struct Sounds {
        /// A blank stands for "_".
        std::string name;
        /// One is picked for each play; at least one.
        std::vector<SoundPtr> audioClips;
        bool playOnAwake = true;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        float spatialBlend = 0;
        float minDistance = 1;
        float maxDistance = 100;
    };

    std::vector<Sounds> soundsList;

    /// Lets everything be heard, or nothing.
    static void SetVolume(bool value) { audio::setMasterVolume(value ? 1 : 0); }

protected:
    struct Playback {
        bool destroy = true;
        /// In place of the entry's.
        std::optional<float> pitch;
        /// In place of the clip's length, as the time after which the source is destroyed.
        std::optional<float> playTime;
    };

    /// The last entry of that name counts; without one the source stays on `parent`, silent.
    AudioSource& addSource(std::string_view soundName, Object& parent, Playback playback) const;
};

} // namespace dustmark
