/*
 * Converts between UTF-8 and single characters, and splits a text into letters that carry the
 * size, raise and colour of the tags around them. lettersOf decodes the text, hands whatever
 * stands between angle brackets to Style::apply, and gives each letter the innermost values of
 * that moment. A tag that apply refuses stays in the text as plain letters.
 */
#include "engine/ui/rich_text.h"

#include "engine/base/text.h"

#include <bit>
#include <charconv>

namespace dustmark::ui {
namespace {

constexpr char32_t replacement = 0xFFFD;

std::optional<Color> parseColor(std::string_view value) {
    std::uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // The digits must run to the very end, so a stray character refuses the whole colour instead
    // of cutting it short.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9) ||
        std::from_chars(value.data() + 1, end, hex, 16).ptr != end)
        return {};
    // With eight digits the last two are alpha: #FF000080 gives FF0000 and 128 / 255, about 0.5.
    return value.size() == 7 ? rgb(hex) : rgb(hex >> 8, (hex & 255) / 255.f);
}

std::optional<float> parseLength(std::string_view value, float fontSize) {
    float unit = 1;
    if (value.ends_with('%')) {
        // For a font size of 40, 50% gives 20, 1.5em gives 60 and a bare 30 stays 30.
        unit = fontSize / 100;
        value.remove_suffix(1);
    } else if (value.ends_with("em")) {
        unit = fontSize;
        value.remove_suffix(2);
    }
    const std::optional<float> number = parseFloat(value);
    return number && std::isfinite(*number) ? std::optional{*number * unit} : std::nullopt;
}

/// The values of the open tags, the innermost last, above the text's own.
struct Style {
    // Starts with the text's own size. The lowest value of each stack is never popped, so back()
    // can always be read.
    std::vector<float> sizes;
    std::vector<float> raises{0};
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// False when it is no tag.
    bool apply(std::string_view tag) {
        // A value that cannot be parsed returns false, which leaves the tag visible in the text.
        const auto open = [](auto& values, auto value) {
            if (value)
                values.push_back(*value);
            return value.has_value();
        };
        // A closing tag with nothing open is still swallowed. Each kind has its own stack, so tags
        // may be closed in any order.
        const auto close = [](auto& values) {
            if (values.size() > 1)
                values.pop_back();
            return true;
        };
        const std::string_view name = tag.substr(0, tag.find('='));
        // The min keeps a tag without an equals sign from starting past its end, where substr
        // would throw.
        const std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (name == "color")
            return open(colors, parseColor(value));
        // Relative lengths refer to the text's own size, not to the enclosing tag, so a 50% within
        // a 50% is still half.
        if (name == "size" || name == "voffset")
            return open(name == "size" ? sizes : raises, parseLength(value, sizes.front()));
        if (name == "/color")
            return close(colors);
        return (name == "/size" || name == "/voffset") && close(name == "/size" ? sizes : raises);
    }
};

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        // Strips the length marker from the lead byte: C3 A9 has length 2, C3 leaves 3, and 3 << 6
        // | 29 (hex) gives E9.
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3F);
        // A broken sequence gives one replacement. The byte that broke it has not been consumed
        // and is read next as a lead of its own.
        characters += missing > 0 || length == 1 || length > 4 ? replacement : character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast keeps the low byte, so the shifted mask yields C0, E0 or F0 for one, two or
        // three tail bytes: 20AC becomes E2 82 AC.
        text += static_cast<char>(tail == 0 ? character : 0xFF80 >> tail | character >> 6 * tail);
        for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
    return text;
}

std::vector<Letter> lettersOf(const Text& text) {
    const std::u32string characters = decodeUtf8(text.text);
    Style style{{text.fontSize}};
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (text.readsTags && characters[at] == '<') {
            const std::size_t end = characters.find('>', at);
            // When refused, only the bracket becomes a letter and reading goes on right behind it,
            // so in "<a<size=20>" the inner tag still counts.
            if (end != std::u32string::npos && style.apply(encodeUtf8(characters.substr(at + 1, end - at - 1)))) {
                at = end;
                continue;
            }
        }
        // Dropped so that a line ending of two characters counts as a single line break.
        if (characters[at] != '\r')
            letters.push_back({characters[at], style.sizes.back(), style.raises.back(), style.colors.back()});
    }
    return letters;
}

} // namespace dustmark::ui
