/*
 * Keeps a JSON object in memory, read from preferences.json on construction, and hands its full
 * text to stageFile after a change. The getters check a value's JSON type before converting it,
 * and the setters share set, which skips the write when nothing changes.
 */
#include "engine/storage/preferences.h"

#include "engine/base/launch.h"
#include "engine/storage/commit.h"
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

namespace dustmark {

Preferences::Preferences() : _values(std::make_unique<Json>(readJsonObject(path()))) {}

// Defined here because the header only forward-declares the JSON type that unique_ptr must delete.
Preferences::~Preferences() = default;

std::filesystem::path Preferences::path() {
    return dataFolder() / "preferences.json";
}

bool Preferences::has(const std::string& key) const {
    return _values->contains(key);
}

int Preferences::getInt(const std::string& key, int fallback) const {
    return has(key) && _values->at(key).is_number_integer() ? _values->at(key).get<int>() : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    return has(key) && _values->at(key).is_number_float() ? _values->at(key).get<float>() : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    return has(key) && _values->at(key).is_string() ? _values->at(key).get<std::string>() : fallback;
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::setFloat(const std::string& key, float value) {
    set(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Preferences::remove(const std::string& key) {
    if (_values->erase(key) > 0)
        write();
}

void Preferences::clear() {
    _values->clear();
    write();
}

void Preferences::set(const std::string& key, const Json& value) {
    Json& stored = (*_values)[key];
    // nlohmann compares 1 and 1.0 as equal, yet getFloat accepts only a float. Without the second
    // test, setFloat with 1 over a stored integer 1 would be dropped and getFloat would return its
    // fallback.
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = value;
    write();
}

void Preferences::write() const {
    stageFile(path(), jsonText(*_values));
}

Preferences& preferences() {
    return perLaunch<Preferences>();
}

} // namespace dustmark
