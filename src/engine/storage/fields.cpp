/*
 * Builds the descriptions of records and enumerations, and turns enumeration values into text.
 */
#include "engine/storage/fields.h"

namespace dustmark {

StoredType recordType(std::string name, std::vector<StoredField> fields) {
    return {.kind = StoredType::Kind::Record, .name = std::move(name), .fields = std::move(fields)};
}

StoredType enumType(std::string name, std::vector<std::string> valueNames) {
    return {.kind = StoredType::Kind::Enum, .name = std::move(name), .valueNames = std::move(valueNames)};
}

// With three names, 1 gives the second name, while 3 and -1 give "3" and "-1".
std::string enumValueName(const StoredType& type, int value) {
    return value >= 0 && value < std::ssize(type.valueNames) ? type.valueNames[value] : std::to_string(value);
}

} // namespace dustmark
