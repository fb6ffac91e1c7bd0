#pragma once

#include <string>
#include <utility>
#include <vector>

// All that a record's header needs. A record declares `static const StoredType& storedType();`, an enumeration a free
// `const StoredType& storedType(Enum);`, and a source file defines them with the help of fields.h.
namespace dustmark {

struct StoredType;

/// A dictionary from number to flag that keeps the order of insertion.
struct FlagTable {
    std::vector<std::pair<int, bool>> entries;
};

/// Holds the place of an untyped array list in a file; it is always empty.
struct UntypedList {};

/// The number itself for a value without a name.
std::string enumValueName(const StoredType& type, int value);

/// The name of a stored enumeration's value.
template <class Enum>
requires requires(Enum value) {
    storedType(value);
}
std::string nameOf(Enum value) {
    return enumValueName(storedType(value), static_cast<int>(value));
}

} // namespace dustmark
