#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace dustmark {

/// Small values by key, kept in the data folder. Every change is written at once.
/// A key that is absent or holds another type reads as the fallback.
class Preferences {
public:
    Preferences();
    ~Preferences();

    static std::filesystem::path path();

    bool has(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    void clear();

private:
    void set(const std::string& key, const nlohmann::ordered_json& value);
    void write() const;

    std::unique_ptr<nlohmann::ordered_json> _values;
};

/// The running launch's preferences.
Preferences& preferences();

} // namespace dustmark
