#pragma once

#include "engine/storage/record.h"

#include <span>
#include <string_view>

namespace dustmark {

/// The range of the numbers in every field of that name.
struct FieldLimit {
    std::string_view field;
    int least, most;
};

/// The range of a field without a limit of its own: small enough for the rules to multiply without overflow.
inline constexpr FieldLimit usualLimit{"", 0, 100'000};
/// The top for money and scores, which are only added up.
inline constexpr int largestAmount = 1'000'000'000;

/// For a record from a file, which may be well-formed and yet absurd: clamps every number in it, at any depth.
/// A float that is no number becomes 0, and an unknown value of an enumeration its first. Each change is logged.
void limitNumbers(const StoredType& type, void* value, std::span<const FieldLimit> limits);

} // namespace dustmark
