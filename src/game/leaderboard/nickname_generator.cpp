/*
 * Builds a nickname out of one or two word or number pieces and then roughens it the way
 * hand-typed names are. `GenerateName` either settles for a default name or takes pieces from
 * `GenerateNameStep1`, and may then add a typo, digits and capitals before joining them. The words
 * come from one table, read on first use and shared by later calls. Nothing here remembers earlier
 * names, so a caller that needs unique ones must check for itself.
 */
#include "game/leaderboard/nickname_generator.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"

#include <numeric>

namespace dustmark::NicknameGenerator {
namespace {

/// A braced list draws its pieces from left to right.
using Pieces = std::vector<std::string>;

constexpr float defaultNameChance = 0.25f;
constexpr float typoChance = 0.05f;
constexpr float numberChance = 0.35f;
constexpr float capitalsChance = 0.82f;

std::string number(int from, int to) {
    return toText(rng().range(from, to));
}

// Gives a single lower-case word: of a two-word entry such as "Silver Fox", either "silver" or
// "fox".
std::string GetPureEnglishNickname() {
    const std::string nickname = lowerCase(rng().pick(words().englishNicknames));
    const std::size_t blank = nickname.find(' ');
    const Pieces parts =
        blank == std::string::npos ? Pieces{nickname} : Pieces{nickname.substr(0, blank), nickname.substr(blank + 1)};
    return rng().pick(parts);
}

std::string GetLatin() {
    std::string word = rng().pick(words().latinRandom);
    // About one word in four loses its last letter, which varies a limited list. The entry must
    // not be empty.
    if (rng().value() > 0.75f)
        word.pop_back();
    return word;
}

std::string GetEngWord() {
    return rng().pick(words().randomEngNames);
}

// The pair must hold two pieces, as both are indexed without a check.
Pieces perhapsSwapped(Pieces pair, float chance) {
    if (rng().value() <= chance)
        std::swap(pair[0], pair[1]);
    return pair;
}

Pieces GenerateNameStep1() {
    // The limits are cumulative, so a branch's chance is the gap to the limit before it: a lone
    // English word, between 0.40 and 0.45, comes up 5 percent of the time.
    const float draw = rng().value();
    if (draw < 0.20f)
        return {GetPureEnglishNickname(), number(100, 9999)};
    if (draw < 0.40f)
        return perhapsSwapped({GetPureEnglishNickname(), GetLatin()}, 0.5f);
    if (draw < 0.45f)
        return {GetEngWord()};
    if (draw < 0.60f)
        return perhapsSwapped({GetPureEnglishNickname(), GetEngWord()}, 0.4f);
    if (draw < 0.65f)
        return {GetLatin(), number(1975, 2019)};
    if (draw < 0.73f)
        return {GetEngWord(), GetLatin()};
    if (draw < 0.80f)
        return {GetEngWord(), GetEngWord()};
    if (draw < 0.90f)
        return {GetPureEnglishNickname(), GetPureEnglishNickname()};
    return {GetPureEnglishNickname(), number(1975, 2013)};
}

/// Swaps two neighbouring characters, but never moves the last.
void mistype(std::string& piece) {
    const int length = static_cast<int>(piece.size());
    const int at = rng().range(0, length - 1);
    // In a piece of five characters, positions 0 to 2 swap with their right-hand neighbour and
    // later ones change nothing. Pieces of one or two characters stay as they are.
    if (at < length - 2)
        std::swap(piece[at], piece[at + 1]);
}

std::string favouriteNumber() {
    // Cumulative again: 20 percent "1", 5 percent "777", 12 percent "123", and otherwise a random
    // number.
    const float draw = rng().value();
    return draw < 0.2f ? "1" : draw < 0.25f ? "777" : draw < 0.37f ? "123" : number(0, 1000);
}

} // namespace

const StoredType& Words::storedType() {
    static const StoredType type = recordType(
        "Words", {STORED(Words, englishNicknames), STORED(Words, latinRandom), STORED(Words, randomEngNames)});
    return type;
}

const Words& words() {
    static const auto tables = readJsonAsset<Words>("json/nicknames.json");
    return tables;
}

std::string defaultName() {
    return "Player" + number(1000000, 9999999);
}

std::string GenerateName() {
    if (rng().chance(defaultNameChance))
        return defaultName();
    Pieces pieces = GenerateNameStep1();
    // The typo comes before the capitals, so a swapped first letter still leaves the capital at
    // the front.
    if (rng().chance(typoChance))
        mistype(rng().pick(pieces));
    if (rng().chance(numberChance)) {
        const std::string digits = favouriteNumber();
        // The digits may land on any piece, not just the last: "silver" and "fox" can become
        // "Silver123Fox".
        rng().pick(pieces) += digits;
    }
    // One draw decides for all the pieces together. A piece must have at least one character,
    // since `substr(1)` throws on an empty string.
    if (rng().chance(capitalsChance))
        for (std::string& piece : pieces)
            piece = upperCase(piece.substr(0, 1)) + piece.substr(1);
    return std::accumulate(pieces.begin(), pieces.end(), std::string{});
}

} // namespace dustmark::NicknameGenerator
