#pragma once

#include <functional>
#include <memory>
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
    /// Follows the recipe, which takes up to a quarter of a second for a tune.
    std::vector<float> samples() const;

private:
    std::string _path;
    float _seconds;
    Recipe _recipe;
};

using SoundPtr = std::shared_ptr<Sound>;

void registerSound(const std::string& path, float seconds, Sound::Recipe recipe);
/// A missing sound is an engine error that names the path.
SoundPtr loadSound(std::string_view path);
/// Null when there is none.
SoundPtr findSound(std::string_view path);
std::vector<SoundPtr> registeredSounds();

} // namespace dustmark
