#pragma once

#include "content/kit/scenery/scenery.h"
#include "engine/base/log.h"

#include <initializer_list>
#include <set>

namespace dustmark::sniper {

/// One object of a level file. Every mistake in it, a key that nobody reads included, becomes an engine error that
/// says where it stands: "levels/02.json: figures[3]: run[0]: there is no spot ...".
class Entry {
public:
    using Reader = std::function<void(Entry&)>;
    template <class T>
    using Choices = std::initializer_list<std::pair<std::string_view, T>>;

    /// Hands the whole file to `reader`. `spots` may still be filled meanwhile.
    static void readFile(std::string_view source, std::string_view text, const kit::Spots& spots, const Reader& reader);

    bool has(std::string_view key) const;

    // These leave `value` as it is when the key is missing.
    void read(std::string_view key, bool& value);
    void read(std::string_view key, int& value);
    void read(std::string_view key, float& value);
    void read(std::string_view key, std::string& value);
    /// [x, z], [x, y, z], "saloon.balcony", or beside that spot ["saloon.balcony", x, z].
    void read(std::string_view key, Vec3& point);
    template <class T>
    void read(std::string_view key, T& value, Choices<T> choices) {
        if (has(key))
            value = choose(key, choices);
    }

    template <class T>
    T get(std::string_view key, T usual) {
        read(key, usual);
        return usual;
    }
    template <class T>
    T require(std::string_view key) {
        raw(key);
        return get(key, T{});
    }
    /// What the key's text stands for in a table of (name, value) pairs.
    template <class Table>
    auto choose(std::string_view key, const Table& table) {
        const auto wanted = require<std::string>(key);
        std::string names;
        for (const auto& [name, value] : table) {
            if (name == wanted)
                return value;
            names += fmt::format(" {}", name);
        }
        fail("{}: \"{}\" is none of{}", key, wanted, names);
    }

    /// Reads the object under the key; a missing one reads as empty.
    void within(std::string_view key, const Reader& reader);
    /// Reads each item of the list under the key. An item that is no object stands for {"at": item}.
    void forEach(std::string_view key, const Reader& reader);
    /// For what has a reader of its own. The key must be there.
    const nlohmann::json& raw(std::string_view key);

private:
    Entry(const nlohmann::json& object, const kit::Spots& spots) : _object(object), _spots(spots) {}

    void readWith(const Reader& reader);
    template <class T>
    void readPlain(std::string_view key, T& value);
    Vec3 toPoint(const nlohmann::json& value) const;

    const nlohmann::json& _object;
    const kit::Spots& _spots;
    std::set<std::string, std::less<>> _readKeys;
};

} // namespace dustmark::sniper
