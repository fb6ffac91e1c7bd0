/*
 * Turns the JSON text of a level into nested entries and hands each to a reader function. A key
 * counts as read once raw has fetched it, and when the reader returns, readWith fails on one that
 * was left over. The entries hold only references to their JSON and to the spots, so they must not
 * outlive the call that made them.
 */
#include "content/sniper/level_entry.h"

#include <nlohmann/json.hpp>

namespace dustmark::sniper {
namespace {

using nlohmann::json;

// Puts `where` in front of the error and throws it on. Nested calls build the path from the inside
// out: "run[0]: ..." becomes "figures[3]: run[0]: ...".
template <class Work>
void blaming(std::string_view where, Work work) {
    try {
        work();
    } catch (const std::exception& mistake) {
        fail("{}: {}", where, mistake.what());
    }
}

} // namespace

void Entry::readFile(std::string_view source, std::string_view text, const kit::Spots& spots, const Reader& reader) {
    blaming(source, [&] { Entry{json::parse(text), spots}.readWith(reader); });
}

void Entry::readWith(const Reader& reader) {
    if (!_object.is_object())
        fail("{} is no object", _object.dump());
    reader(*this);
    for (const auto& item : _object.items())
        if (!_readKeys.contains(item.key()))
            fail("unknown key \"{}\"", item.key());
}

// Does not mark the key, so one that is only tested still ends as unknown.
bool Entry::has(std::string_view key) const {
    return _object.contains(key);
}

const json& Entry::raw(std::string_view key) {
    if (!has(key))
        fail("\"{}\" is missing", key);
    _readKeys.emplace(key);
    return _object.at(key);
}

template <class T>
void Entry::readPlain(std::string_view key, T& value) {
    if (has(key))
        blaming(key, [&] { raw(key).get_to(value); });
}

void Entry::read(std::string_view key, bool& value) {
    readPlain(key, value);
}

void Entry::read(std::string_view key, int& value) {
    readPlain(key, value);
}

void Entry::read(std::string_view key, float& value) {
    readPlain(key, value);
}

void Entry::read(std::string_view key, std::string& value) {
    readPlain(key, value);
}

void Entry::read(std::string_view key, Vec3& point) {
    if (has(key))
        blaming(key, [&] { point = toPoint(raw(key)); });
}

Vec3 Entry::toPoint(const json& value) const {
    if (value.is_string()) {
        const auto spot = _spots.find(value.get<std::string>());
        if (spot == _spots.end())
            fail("there is no spot {}", value.dump());
        return spot->second;
    }
    // ["saloon.balcony", 1, 2] gives the spot plus the point read from [1, 2]. The check for empty
    // comes first, since front needs an element.
    if (value.is_array() && !value.empty() && value.front().is_string())
        return toPoint(value.front()) + kit::readPoint(json(value.begin() + 1, value.end()));
    return kit::readPoint(value);
}

void Entry::within(std::string_view key, const Reader& reader) {
    // Static because the entry refers to it. The reader runs on it even so, which lets a required
    // key be reported when the whole object is missing.
    static const json nothing = json::object();
    blaming(key, [&] { Entry{has(key) ? raw(key) : nothing, _spots}.readWith(reader); });
}

void Entry::forEach(std::string_view key, const Reader& reader) {
    if (!has(key))
        return;
    const json& list = raw(key);
    if (!list.is_array())
        fail("{}: {} is no list", key, list.dump());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const json item = list[index].is_object() ? list[index] : json::object({{"at", list[index]}});
        blaming(fmt::format("{}[{}]", key, index), [&] { Entry{item, _spots}.readWith(reader); });
    }
}

} // namespace dustmark::sniper
