/*
 * Turns a text into letters with pen positions: it breaks them into lines, finds the share of full
 * size at which they fit the rectangle, then scales and aligns them. Lines and blocks are measured
 * at full size, and the share is multiplied in when the letters are placed. A text that may not
 * wrap can be cut with an ellipsis instead of shrinking further. The same steps also measure a
 * text without shrinking it and give a group of texts one common share.
 */
#include "engine/ui/typesetting.h"

#include "engine/ui/font.h"

namespace dustmark::ui {
namespace {

constexpr float shrinkStep = 0.95f;
constexpr float smallestWrappedShare = 0.15f;
constexpr char32_t ellipsis = U'\u2026';

struct Line {
    std::size_t first = 0, end = 0;
    float width = 0;
    /// Of its largest letter.
    float size = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size;
};

float advanceOf(const Letter& letter) {
    return font::advanceOf(letter.character) * letter.size;
}

/// Breaks only at blanks; a word that is too long sticks out.
Line nextLine(const std::vector<Letter>& letters, std::size_t first, float room) {
    Line line{first, first};
    // The line as it stood before the latest blank. Its end is that blank, which the next line
    // skips, so a blank at a break adds no width.
    std::optional<Line> toLastBlank;
    for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.character == ' ')
            toLastBlank = line;
        line.width += advanceOf(letter);
        line.size = std::max(line.size, letter.size);
        if (line.width > room && toLastBlank)
            return *toLastBlank;
    }
    return line;
}

Block breakLines(const Text& text, const std::vector<Letter>& letters, float width) {
    const float edges = 2 * text.outline * text.fontSize;
    const float room = text.wraps && width > 0 ? width - edges : infinity;
    Block block;
    // The + 1 steps over the blank or line feed that ended a line. Thanks to <=, an empty text
    // still gives one line, and a closing line feed gives an empty last one.
    for (std::size_t first = 0; first <= letters.size(); first = block.lines.back().end + 1) {
        Line& line = block.lines.emplace_back(nextLine(letters, first, room));
        if (line.size == 0)
            line.size = text.fontSize;
        block.size = {std::max(block.size.x, line.width + edges), block.size.y + line.size * font::lineHeight};
    }
    return block;
}

/// A side without length sets no limit.
float shareThatFits(Vec2 size, Vec2 room) {
    // A size of 200 by 50 in a room of 100 by 40 gives the smaller of 0.5 and 0.8, so 0.5.
    float share = 1;
    for (int side = 0; side < 2; ++side)
        if (room[side] > 0 && size[side] > room[side])
            share = std::min(share, room[side] / size[side]);
    return share;
}

std::pair<Block, float> fit(const Text& text, const std::vector<Letter>& letters, Vec2 room) {
    if (!text.shrinksToFit)
        return {breakLines(text, letters, room.x), std::min(1.f, text.largestShare)};
    float share = std::clamp(text.largestShare, smallestWrappedShare, 1.f);
    // Block sizes are unscaled, so the room is widened instead: at a share of 0.5 a room 100 wide
    // takes lines of 200.
    Block block = breakLines(text, letters, room.x / share);
    // Smaller letters wrap differently, so the size is found by trying.
    while (text.wraps && share > smallestWrappedShare && shareThatFits(block.size, room) < share) {
        share *= shrinkStep;
        block = breakLines(text, letters, room.x / share);
    }
    // The share can still end below smallestWrappedShare, for a word wider than the room or a
    // largestShare that the clamp had raised.
    return {block, std::min({share, shareThatFits(block.size, room), text.largestShare})};
}

/// Takes letters off the end, and puts an ellipsis there, until the line fits its room at that share.
void cutShort(const Text& text, std::vector<Letter>& letters, float room, float share) {
    const float edges = 2 * text.outline * text.fontSize;
    const auto width = [&] {
        float sum = edges;
        for (const Letter& letter : letters)
            sum += advanceOf(letter);
        return sum * share;
    };
    if (letters.empty() || width() <= room)
        return;
    Letter mark = letters.back();
    mark.character = ellipsis;
    letters.push_back(mark);
    // Takes the letter before the mark, so the mark stays last, and stays even if it does not fit
    // alone.
    while (letters.size() > 1 && width() > room)
        letters.erase(letters.end() - 2);
    while (letters.size() > 1 && letters[letters.size() - 2].character == ' ')
        letters.erase(letters.end() - 2);
}

} // namespace

Typeset typeset(const Text& text) {
    std::vector<Letter> letters = lettersOf(text);
    const Area room = text.rect().area();
    auto [block, share] = fit(text, letters, room.size());
    // The floor may not exceed largestShare, or a cut text would outgrow its group. With cutBelow
    // 0.6 and a fitting share of 0.4, letters are dropped until the line fits at 0.6.
    if (const float floor = std::min(text.cutBelow, text.largestShare);
        floor > 0 && !text.wraps && share < floor && room.size().x > 0) {
        share = floor;
        cutShort(text, letters, room.size().x, share);
        // The old lines index letters that are gone now.
        block = breakLines(text, letters, room.size().x);
    }
    const float edge = text.outline * text.fontSize * share;

    Typeset result{.shrinkage = share};
    float top = room.at(text.alignment).y + block.size.y * share * (1 - text.alignment.y);
    for (const Line& line : block.lines) {
        // Negative when a line sticks out; an alignment of 0.5 then spreads the excess over both
        // sides.
        const float spare = room.size().x - line.width * share - 2 * edge;
        // Capitals, which most texts are, sit in the middle of their line.
        Vec2 pen{room.min.x + edge + spare * text.alignment.x,
                 top - line.size * share * (font::lineHeight + font::capHeight) / 2};
        for (std::size_t at = line.first; at < line.end; ++at) {
            Letter letter = letters[at];
            letter.size *= share;
            result.letters.push_back({letter, pen + Vec2{0, letter.raise * share}, static_cast<int>(at)});
            pen.x += advanceOf(letter);
        }
        result.end = pen;
        top -= line.size * share * font::lineHeight;
    }
    return result;
}

Vec2 Text::preferredSize() const {
    const float width = wraps ? rect().size().x : 0;
    if (_measured.text != text || _measured.fontSize != fontSize || _measured.width != width)
        _measured = {text, fontSize, width, breakLines(*this, lettersOf(*this), width).size};
    return _measured.size;
}

float Text::shrinkage() const {
    return typeset(*this).shrinkage;
}

void showAtOneSize(std::span<Text* const> texts) {
    float common = 1;
    for (Text* text : texts)
        if (text->object().activeInHierarchy()) {
            // Lifted first, because typeset caps its result at largestShare: with the last common
            // share still set, a group could shrink but never grow back.
            text->largestShare = 1;
            common = std::min(common, text->shrinkage());
        }
    for (Text* text : texts)
        text->largestShare = common;
}

void SameTextSize::onLateUpdate() {
    std::vector<Text*> shown;
    for (const Ref<Text>& text : texts)
        if (text)
            shown.push_back(text.get());
    showAtOneSize(shown);
}

} // namespace dustmark::ui
