/*
 * Keeps the sounds by path and makes their samples on demand. Registering stores only the recipe
 * and the length; the recipe runs at each call of `samples`, and nothing here keeps the result.
 */
#include "engine/audio/sound.h"

#include "engine/base/log.h"

#include <cmath>
#include <map>

namespace dustmark {
namespace {

auto& registry() {
    // Made at the first call, so sounds can be registered even during static initialization.
    // `std::less<>` lets a `string_view` be looked up without a copy.
    static std::map<std::string, SoundPtr, std::less<>> sounds;
    return sounds;
}

} // namespace

Sound::Sound(std::string path, float seconds, Recipe recipe)
    : _path(std::move(path)), _seconds(seconds), _recipe(std::move(recipe)) {}

std::vector<float> Sound::samples() const {
    // Half a second gives 22050 zeros for the recipe to fill.
    std::vector<float> made(std::lround(_seconds * sampleRate));
    _recipe(made);
    return made;
}

void registerSound(const std::string& path, float seconds, Sound::Recipe recipe) {
    // Registering a path again replaces its sound, while holders of the former pointer keep
    // theirs.
    registry()[path] = std::make_shared<Sound>(path, seconds, std::move(recipe));
}

SoundPtr loadSound(std::string_view path) {
    SoundPtr sound = findSound(path);
    if (!sound)
        fail("there is no sound \"{}\"", path);
    return sound;
}

SoundPtr findSound(std::string_view path) {
    const auto found = registry().find(path);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<SoundPtr> registeredSounds() {
    std::vector<SoundPtr> sounds;
    for (const auto& [path, sound] : registry())
        sounds.push_back(sound);
    return sounds;
}

} // namespace dustmark
