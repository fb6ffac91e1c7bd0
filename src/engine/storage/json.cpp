/*
 * Turns values described by a StoredType into JSON and back. Reading goes from parseJson, which
 * measures the text before the library parses it, to fromJson, which recurses through readRecord
 * and readList and writes straight into the caller's value; toJson walks the same types the other
 * way. A mistake is thrown as a StorageError and gains its place on the way out, until
 * readJsonObject sets the file aside or readJsonAsset fails with the asset's path. A read that
 * stops midway leaves the parts before the mistake already changed.
 */
#include "engine/storage/json.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_type.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstring>

namespace dustmark {
namespace {

using Kind = StoredType::Kind;

// Counted in brackets open at once: 64 pass, a 65th is refused.
constexpr int deepestNesting = 64;
/// Far more than any file of the game holds.
constexpr int widestObject = 256;

/// The double with the float's shortest digits, so that 0.1f is not written as 0.10000000149.
double withSameDigits(float value) {
    // The shortest digits of 0.1f are "0.1", and reading these as a double gives the double
    // nearest to 0.1, which is then written with the same digits.
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

// `what` completes the sentence "expected ...", so it names the right form and not the mistake.
void expect(bool holds, std::string_view what) {
    if (!holds)
        throw StorageError(fmt::format("expected {}", what));
}

// Goes by the value and not by the notation: 3.0 is taken as 3, while 3.5 and 3000000000 are
// refused. A double holds every int exactly, and the range is checked before the cast because
// casting a double outside it is undefined.
int wholeNumber(const Json& json) {
    // Anything but a number becomes 0.5, which fails the check below with the same message.
    const double number = json.is_number() ? json.get<double>() : 0.5;
    expect(number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX, "a whole number");
    return static_cast<int>(number);
}

// A name stands for its position in valueNames, so that list has to follow the enumeration's
// values from 0 without gaps. A number is taken as it is, even one that has no name; limitNumbers
// is what replaces such a value.
int enumValue(const Json& json, const StoredType& type) {
    if (!json.is_string())
        return wholeNumber(json);
    const auto found = std::ranges::find(type.valueNames, json.get<std::string>());
    expect(found != type.valueNames.end(), "a value of " + type.name);
    return static_cast<int>(found - type.valueNames.begin());
}

bool flag(const Json& json) {
    expect(json.is_boolean(), "true or false");
    return json.get<bool>();
}

/// Reads one part of a larger value; a mistake in it is told with the way to it.
void readPart(const std::string& place, const Json& json, const StoredType& type, void* value, UnknownKeys unknown) {
    // Each level puts its own place in front while the error passes through, so a mistake deep
    // down reads like "levels: [2]: speed: expected a whole number".
    try {
        fromJson(json, type, value, unknown);
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("{}: {}", place, error.what()));
    }
}

// The keys of the JSON lead, not the fields of the record: a field without a key is never touched
// and keeps what the caller put there.
void readRecord(const Json& json, const StoredType& type, void* record, UnknownKeys unknownKeys) {
    expect(json.is_object(), "an object");
    for (const auto& [key, value] : json.items()) {
        const auto field = std::ranges::find(type.fields, key, &StoredField::name);
        if (field != type.fields.end())
            readPart(key, value, *field->type, field->in(record), unknownKeys);
        else if (unknownKeys == UnknownKeys::Refuse)
            throw StorageError(fmt::format("{} has no field \"{}\"", type.name, key));
    }
}

void readList(const Json& json, const StoredType& type, void* list, UnknownKeys unknownKeys) {
    expect(json.is_array(), "an array");
    // The stored list replaces what the record held, such as its defaults, instead of adding to
    // it.
    type.clear(list);
    for (std::size_t i = 0; i < json.size(); ++i) {
        // A null item is left out, but places still count it: of [1, null, 2] two items are
        // appended, and a mistake in the last is told at [2].
        if (!json[i].is_null())
            type.append(list,
                        [&](void* item) { readPart(fmt::format("[{}]", i), json[i], *type.item, item, unknownKeys); });
    }
}

// Built apart from the record, so that a bad key or flag leaves the record's old table as it was.
FlagTable readFlagTable(const Json& json) {
    expect(json.is_object(), "an object");
    FlagTable table;
    for (const auto& [key, value] : json.items()) {
        const std::optional<int> number = parseInt(key);
        expect(number.has_value(), "whole numbers as keys");
        table.entries.emplace_back(*number, flag(value));
    }
    return table;
}

/// What makes the parser slow, deep or large: the most brackets open at once, the most members of one object and the
/// most items of one list.
struct Shape {
    int nesting = 0;
    int widestObject = 0;
    // One more than the commas, so a list of no or one item leaves it at 0.
    int longestList = 0;
};

/// Only for a text that is JSON; the parser judges the rest.
Shape shapeOf(std::string_view text) {
    struct Bracket {
        bool isList;
        int separators; // the colons of an object, the commas of a list
    };
    Shape shape;
    std::vector<Bracket> open;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        // Brackets, colons and commas inside a text are no structure. A backslash skips the
        // character after it, so that an escaped quote does not end the text.
        if (inText) {
            if (next == '\\')
                ++at;
            else if (next == '"')
                inText = false;
        } else if (next == '"') {
            inText = true;
        } else if (next == '[' || next == '{') {
            open.push_back({next == '[', 0});
            shape.nesting = std::max(shape.nesting, static_cast<int>(open.size()));
        } else if ((next == ']' || next == '}') && !open.empty()) {
            open.pop_back();
        } else if (next == ':' && !open.empty() && !open.back().isList) {
            shape.widestObject = std::max(shape.widestObject, ++open.back().separators);
        } else if (next == ',' && !open.empty() && open.back().isList) {
            shape.longestList = std::max(shape.longestList, ++open.back().separators + 1);
        }
    }
    return shape;
}

} // namespace

Json parseJson(std::string_view text) {
    // Copying and writing JSON recurse, so the depth is bounded where it comes in. The parser's own hook for this
    // takes time that grows with the square of a list's length, and it looks a key up among all those of its object
    // before, so both are measured beforehand. A long list is refused before it is built, as the records' readers
    // would refuse it.
    const Shape shape = shapeOf(text);
    expect(shape.nesting <= deepestNesting, "less nesting");
    expect(shape.widestObject <= widestObject, "fewer members in an object");
    expect(shape.longestList <= longestList, "fewer items in a list");
    // The library's exceptions are turned into StorageError, the one type that the callers here
    // catch.
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw StorageError(error.what());
    }
}

std::string jsonText(const Json& json) {
    // The library's default handler would throw at bytes that are not UTF-8, and one bad name
    // would then keep the whole text from being written.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json readJsonObject(const std::filesystem::path& path) {
    // Asked first, so that a missing file gives an empty object without anything being set aside
    // or logged as damaged.
    if (!fileExists(path))
        return Json::object();
    try {
        Json json = parseJson(readFile(path));
        // Thrown inside the try, so a file with valid JSON of another kind, such as a list, is set
        // aside like a damaged one.
        expect(json.is_object(), "an object");
        return json;
    } catch (const StorageError& error) {
        setAside(path, error.what());
        return Json::object();
    }
}

// `value` must point to an object of exactly the type described, since the casts below cannot
// check it.
Json toJson(const StoredType& type, const void* value) {
    Json json;
    switch (type.kind) {
    case Kind::Int:
    case Kind::Enum: {
        int number = 0;
        // An enumeration is a type of its own, so its bytes are copied rather than read through an
        // int pointer. It must have the size of an int.
        std::memcpy(&number, value, sizeof number);
        return number;
    }
    case Kind::Float: return withSameDigits(*static_cast<const float*>(value));
    case Kind::Bool: return *static_cast<const bool*>(value);
    case Kind::Text: return *static_cast<const std::string*>(value);
    // The items have no type to write them by, so the list is written empty; reading only checks
    // that an array is there.
    case Kind::UntypedList: return Json::array();
    case Kind::Record:
        json = Json::object();
        for (const StoredField& field : type.fields)
            json[field.name] = toJson(*field.type, field.of(value));
        break;
    case Kind::Array:
    case Kind::List:
        json = Json::array();
        type.forEach(value, [&](const void* item) { json.push_back(toJson(*type.item, item)); });
        break;
    // JSON keys are texts, so a flag under the number 3 becomes "3": true, which readFlagTable
    // turns back into a number.
    case Kind::FlagTable:
        json = Json::object();
        for (const auto& [key, isSet] : static_cast<const FlagTable*>(value)->entries)
            json[toText(key)] = isSet;
        break;
    // Adds no level of its own: the item stands in its place, and with no item to visit `json`
    // stays null, which fromJson takes as a call to clear.
    case Kind::Optional:
    case Kind::Shared: type.forEach(value, [&](const void* item) { json = toJson(*type.item, item); }); break;
    }
    return json;
}

void fromJson(const Json& json, const StoredType& type, void* value, UnknownKeys unknownKeys) {
    // Null differs from a missing key: it empties a type that can be cleared, while a missing key
    // never gets here. A type without `clear` keeps its value.
    if (json.is_null()) {
        if (type.clear)
            type.clear(value);
        return;
    }
    switch (type.kind) {
    case Kind::Int: *static_cast<int*>(value) = wholeNumber(json); break;
    case Kind::Enum: {
        const int number = enumValue(json, type);
        std::memcpy(value, &number, sizeof number);
        break;
    }
    case Kind::Float:
        expect(json.is_number(), "a number");
        *static_cast<float*>(value) = json.get<float>();
        break;
    case Kind::Bool: *static_cast<bool*>(value) = flag(json); break;
    case Kind::Text:
        expect(json.is_string(), "a text");
        *static_cast<std::string*>(value) = json.get<std::string>();
        break;
    case Kind::Record: readRecord(json, type, value, unknownKeys); break;
    case Kind::Array:
    case Kind::List: readList(json, type, value, unknownKeys); break;
    case Kind::FlagTable: *static_cast<FlagTable*>(value) = readFlagTable(json); break;
    case Kind::UntypedList: expect(json.is_array(), "an array"); break;
    // The same JSON is read again as the item's type, so no place is added to an error.
    case Kind::Optional:
    case Kind::Shared: type.append(value, [&](void* item) { fromJson(json, *type.item, item, unknownKeys); }); break;
    }
}

std::string toJsonText(const StoredType& type, const void* value) {
    return jsonText(toJson(type, value));
}

// Unknown keys are passed over here, by the default of fromJson.
void fromJsonText(std::string_view text, const StoredType& type, void* value) {
    fromJson(parseJson(text), type, value);
}

void readJsonAsset(std::string_view path, const StoredType& type, void* value) {
    try {
        fromJson(parseJson(readAsset(path)), type, value, UnknownKeys::Refuse);
    } catch (const StorageError& error) {
        fail("{}: {}", path, error.what());
    }
}

} // namespace dustmark
