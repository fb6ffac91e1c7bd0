/*
 * Turns text into flat painted strokes. letter notes the words, decodes them, works out a scale
 * that fits the box and passes each character's string of digits to paintGlyph, which reads it as
 * points and has paintStroke lay a four-cornered face along each line. An accented character takes
 * two passes, one for the mark and one for the plain letter. The noted words live in per-launch
 * state that letteredTexts hands out.
 */
#include "content/kit/scenery/lettering.h"

#include "engine/base/launch.h"
#include "engine/ui/rich_text.h"

#include <map>

namespace dustmark::kit {
namespace {

// Each letter is brush strokes over a grid 4 wide and 6 high: pairs of digits are points, and a blank lifts the brush.
const std::map<char32_t, std::string_view> strokes{
    {'A', "000516364540 0242"},
    {'B', "00063645443342413000 0333"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "464130100102"},
    {'K', "0006 46130313 1340"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443342413010 2333"},
    {'4', "060242 3630"},
    {'5', "460603334241301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'$', "453616050413334241301001 2026"},
    {'-', "1333"},
    {'.', "2020"},
    {'\'', "2625"},
    // Cyrillic capitals that look like no Latin one.
    {U'А', "000516364540 0242"},
    {U'Б', "4606003041423303"},
    {U'В', "00063645443342413000 0333"},
    {U'Г', "460600"},
    {U'Д', "00014140 11164641"},
    {U'Е', "46060040 0333"},
    {U'Ж', "2026 062300 462340"},
    {U'З', "05163645443342413010 2333"},
    {U'И', "06004640"},
    {U'Й', "06004640 1737"},
    {U'К', "0006 46130313 1340"},
    {U'Л', "00164640"},
    {U'М', "0006234640"},
    {U'Н', "0006 4046 0343"},
    {U'О', "100105163645413010"},
    {U'П', "00064640"},
    {U'Р', "00063645433202"},
    {U'С', "4536160501103041"},
    {U'Т', "0646 2620"},
    {U'У', "0622 4610"},
    {U'Ф', "2026 25040221424425"},
    {U'Х', "0046 0640"},
    {U'Ц', "060141 4640"},
    {U'Ч', "06041343 4640"},
    {U'Ш', "06004046 2026"},
    {U'Щ', "060141 2621 4640"},
    {U'Ъ', "0616103041423313"},
    {U'Ы', "06001021221303 4640"},
    {U'Ь', "06003041423303"},
    {U'Э', "0516364541301001 1343"},
    {U'Ю', "0600 0313 261511203041453626"},
    {U'Я', "40461605041343 1300"},
};

// A letter with a mark above it, drawn as its plain letter and the mark.
constexpr std::string_view acute = "2738", grave = "1827", circumflex = "172837", tilde = "17283738",
                           dots = "1717 3737";
// The plain letter named here must have an entry in strokes, or only the mark is painted. Marks
// above a letter use heights 7 and 8, over the grid's 6.
const std::map<char32_t, std::pair<char32_t, std::string_view>> marked{
    {U'Á', {'A', acute}},      {U'À', {'A', grave}}, {U'Â', {'A', circumflex}}, {U'Ã', {'A', tilde}},
    {U'Ä', {'A', dots}},       {U'É', {'E', acute}}, {U'È', {'E', grave}},      {U'Ê', {'E', circumflex}},
    {U'Ë', {'E', dots}},       {U'Í', {'I', acute}}, {U'Î', {'I', circumflex}}, {U'Ó', {'O', acute}},
    {U'Ô', {'O', circumflex}}, {U'Õ', {'O', tilde}}, {U'Ö', {'O', dots}},       {U'Ú', {'U', acute}},
    {U'Û', {'U', circumflex}}, {U'Ü', {'U', dots}},  {U'Ñ', {'N', tilde}},      {U'Ç', {'C', "2120"}},
    {U'Ё', {U'Е', dots}},
};

constexpr Vec2 glyphSize{4.f, 6.f};
constexpr float advance = 6.2f;
constexpr float halfBrush = 0.62f;

void paintStroke(Model& m, Vec2 from, Vec2 to, Color color) {
    // A stroke that ends where it starts is a dot. It has no direction to normalize, so it is
    // given one along x and becomes a square with sides of 1.24.
    const Vec2 way = from == to ? Vec2{1, 0} : normalized(to - from);
    // Slanted strokes overshoot less, or their corners would stick out of the letter.
    const Vec2 along = way * halfBrush * (way.x == 0 || way.y == 0 ? 1.f : 0.42f);
    const Vec2 left = Vec2{-way.y, way.x} * halfBrush;
    m.face({{from - along - left, 0}, {from - along + left, 0}, {to + along + left, 0}, {to + along - left, 0}}, color);
}

void paintGlyph(Model& m, std::string_view points, Vec2 corner, Color color) {
    const auto pointAt = [&](std::size_t at) { return corner + Vec2{points[at] - '0', points[at + 1] - '0'}; };
    // In "0006 4046", the first round paints 00 to 06 and moves on by 2. The next finds the blank
    // after 06, paints nothing and moves on by 3 to 40. A lone point paints nothing, which is why
    // dots are written twice, as in "2020".
    for (std::size_t at = 0; at + 3 < points.size(); at += points[at + 2] == ' ' ? 3 : 2)
        if (points[at + 2] != ' ')
            paintStroke(m, pointAt(at), pointAt(at + 2), color);
}

struct Lettered {
    std::set<std::string> texts;
};

} // namespace

// This is the live set, so later calls of letter add to it. A text painted twice appears once.
const std::set<std::string>& letteredTexts() {
    return perLaunch<Lettered>().texts;
}

void letter(Model& m, Vec3 center, Vec2 box, std::string_view words, Color color) {
    perLaunch<Lettered>().texts.emplace(words);
    const std::u32string text = ui::decodeUtf8(words);
    // Six letters take 6.2 * 5 + 4 = 35, as the last one needs no gap after it. The cast comes
    // before the subtraction, so that an empty text does not wrap round to a huge number.
    const Vec2 extent{advance * (static_cast<float>(text.size()) - 1) + glyphSize.x, glyphSize.y};
    // The brush sticks out by half its width on every side, so it is added to the extent. For
    // "GOLD MINE" in a box of 3.6 by 0.9 the fit is 0.066 by 0.124; the width decides, and the
    // height is held to 1.5 times that, 0.098.
    const Vec2 fit = box / (extent + 2 * halfBrush);
    // Narrow capitals are in style; wide ones are not.
    const Vec2 scale{std::min(fit.x, fit.y), std::min(fit.y, fit.x * 1.5f)};
    const auto frame = m.at(center, {}, {scale, 1});
    m.pen.variation = 0;
    Vec2 corner = extent * -0.5f;
    for (char32_t character : text) {
        // The mark is painted first, then the character is swapped for its plain letter, which the
        // lookup below paints in the same place.
        if (const auto mark = marked.find(character); mark != marked.end()) {
            paintGlyph(m, mark->second.second, corner, color);
            character = mark->second.first;
        }
        // A character without strokes, such as a space or a small letter, paints nothing but still
        // takes up its width.
        if (const auto glyph = strokes.find(character); glyph != strokes.end())
            paintGlyph(m, glyph->second, corner, color);
        corner.x += advance;
    }
}

} // namespace dustmark::kit
