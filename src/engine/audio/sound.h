#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dustmark {

/// Mono samples. Its length is known beforehand, so that a game which nobody hears never has to make them.
class Sound {
public:
    static constexpr int sampleRate = 44100;
    /// Fills silent samples of the sound's length with values from -1 to 1. May run on any thread.
    using Recipe = std::function<void(std::vector<float>& samples)>;

    Sound(std::string path, float seconds, Recipe recipe);

    const std::string& path() const { return _path; }
    float seconds() const { return _seconds; }
    /// Follows the recipe on the first call.
    const std::vector<float>& samples() const;
    /// Whether `samples` would answer at once.
    bool ready() const { return _ready; }

private:
    std::string _path;
    float _seconds;
    Recipe _recipe;
    mutable std::vector<float> _samples;
    mutable std::once_flag _made;
    mutable std::atomic<bool> _ready = false;
};

using SoundPtr = std::shared_ptr<Sound>;

void registerSound(const std::string& path, float seconds, Sound::Recipe recipe);
/// A missing sound is an engine error that names the path.
SoundPtr loadSound(std::string_view path);
/// Null when there is none.
SoundPtr findSound(std::string_view path);
std::vector<SoundPtr> registeredSounds();

} // namespace dustmark
