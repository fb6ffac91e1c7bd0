/*
 * Turns numbers into text and back, and edits text byte by byte, independently of the locale. Only
 * ASCII letters change case, so the bytes of other UTF-8 characters pass through unchanged.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace dustmark {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12px" stops at the p and gives nothing, as do empty
    // text, a leading space or plus sign, and a value out of range.
    if (problem != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result{text};
    for (char& letter : result)
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    return result;
}

} // namespace

std::string toText(int value) {
    return std::to_string(value);
}

std::string toText(float value) {
    // The test for zero also turns -0 into "0". Seven digits hide float noise, but may not read
    // back as exactly the same float; 12345678 becomes "1.234568E+07".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string lowerCase(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string upperCase(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // Replaced text is never searched again, so "a" to "aa" turns "aba" into "aabaa" and ends. An
    // empty `part` would match forever, so it changes nothing.
    for (auto at = text.find(part); !part.empty() && at != std::string_view::npos; at = text.find(part)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

std::string digitsOf(std::string_view text) {
    std::string digits;
    // Signs and points are dropped too: "-1.50" gives "150".
    std::ranges::copy_if(text, std::back_inserter(digits), [](char letter) { return letter >= '0' && letter <= '9'; });
    return digits;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

} // namespace dustmark
