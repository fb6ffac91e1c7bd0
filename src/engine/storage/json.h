#pragma once

#include "engine/storage/record.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

// The JSON mapping of records: keys in field order, enumerations written as numbers and read as numbers or names.
// Reading matches keys by name and leaves a field without a key as it is; any mistake is a StorageError.
namespace dustmark {

using Json = nlohmann::ordered_json;

enum class UnknownKeys { Ignore, Refuse };

Json parseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string jsonText(const Json& json);
/// The object in a file of the game's own; an empty one when the file is missing, or unreadable and so set aside.
Json readJsonObject(const std::filesystem::path& path);

Json toJson(const StoredType& type, const void* value);
void fromJson(const Json& json, const StoredType& type, void* value, UnknownKeys unknownKeys = UnknownKeys::Ignore);

std::string toJsonText(const StoredType& type, const void* value);
void fromJsonText(std::string_view text, const StoredType& type, void* value);
/// For data that a designer edits: an unknown key or any other mistake is an engine error that names the asset.
void readJsonAsset(std::string_view path, const StoredType& type, void* value);

template <class Record>
std::string toJsonText(const Record& record) {
    return toJsonText(Record::storedType(), &record);
}

template <class Record>
Record fromJsonText(std::string_view text) {
    Record record;
    fromJsonText(text, Record::storedType(), &record);
    return record;
}

template <class Record>
Record readJsonAsset(std::string_view path) {
    Record record;
    readJsonAsset(path, Record::storedType(), &record);
    return record;
}

} // namespace dustmark
