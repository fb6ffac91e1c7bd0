#pragma once

#include "engine/audio/audio.h"

#include <map>

namespace dustmark {

/// A level scene's one player of sound effects.
class SoundControll : public Component {
public:
    using Clips = std::map<std::string, SoundPtr, std::less<>>;

    static inline Ref<SoundControll> sound;

    /// The listener volume from creation until the music setting is applied.
    float volume = 1;

    /// Plays the clip at the path `names` once, at volume `val`, after `timeWait` seconds of game time: from `target`
    /// if there is one. `randomize` varies volume and pitch a little. An unknown path plays nothing.
    void playSound(std::string_view names, float val = 1, float timeWait = 0, Ref<Object> target = {}, float pitch = 1,
                   bool randomize = false);
    /// Null unless the clip is in the cache.
    SoundPtr getClip(std::string_view name) const;
    const Clips& GetAllResourcesSound() const { return _allSound; }

private:
    void onCreate() override;
    SoundPtr cache(std::string_view path);

    Clips _allSound;
};

} // namespace dustmark
