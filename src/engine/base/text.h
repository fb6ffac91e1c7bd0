#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dustmark {

std::string toText(int value);
/// At most seven significant digits, no trailing zeros: 0.1f gives "0.1" and 3.f gives "3".
std::string toText(float value);

bool contains(std::string_view text, std::string_view part);
/// Changes ASCII letters only.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
/// "level_12" gives "12".
std::string digitsOf(std::string_view text);
/// Nothing unless the whole text is a number that fits.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

} // namespace dustmark
