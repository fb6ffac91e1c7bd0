#pragma once

#include "engine/ui/graphic.h"

#include <optional>

namespace dustmark::ui {

/// A byte that is not UTF-8 gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// A character with what the tags around it say. Lengths are canvas units.
struct Letter {
    char32_t character;
    float size;
    float raise = 0;
    std::optional<Color> color;
};

/// What is not a known tag stays as it was written.
std::vector<Letter> lettersOf(const Text& text);

} // namespace dustmark::ui
