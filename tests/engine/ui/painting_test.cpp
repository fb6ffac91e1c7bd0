/*
 * Texts and images are put on the canvas and judged by the triangles that collectDrawLists yields:
 * their extent, their area or their colour. Letters as parsed from tags, and the shrinkage that a
 * text reports, are checked directly. Components that give several texts a common size do so
 * during a tick, so a text's own shrinkage has to be read before it.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/rich_text.h"

namespace dustmark::ui {
namespace {

class Painting : public InterfaceTest {
protected:
    // Collects anew at each call, so a change to a component shows without a tick. Only the first
    // list is looked at, and at throws if nothing was drawn.
    static std::vector<DrawList::Point> points() { return collectDrawLists().at(0).points; }

    /// In canvas units.
    static Vec2 inkSize() {
        Bounds ink;
        for (const DrawList::Point& point : points())
            ink.include(point.position);
        // The points are in pixels, two canvas units each.
        return ink.size() * 2.f;
    }

    /// In square pixels.
    static float coveredArea() {
        const std::vector<DrawList::Point> all = points();
        float area = 0;
        // Every three points form a triangle, whose area is half the length of the cross product.
        // Overlapping triangles would count twice.
        for (std::size_t at = 0; at < all.size(); at += 3)
            area += length(cross(all[at + 1].position - all[at].position, all[at + 2].position - all[at].position)) / 2;
        return area;
    }

    Text& write(std::string words, Vec2 size) {
        auto& text = box(screen, {}, size).object().add<Text>();
        text.text = std::move(words);
        return text;
    }
};

TEST_F(Painting, FillsThatShareOfAnImage) {
    auto& image = box(screen, {}, {200, 200}).object().add<Image>();
    image.picture = makeTexture(64, 64);
    // The image covers 100 x 100 pixels, and 0.375 of that is 3750. It is also three eighths of a
    // turn, and the eighths into which a square is cut by its axes and diagonals are equal in
    // area, so the same number holds for the clockwise fill.
    image.fillAmount = 0.375f;
    for (const Insets slices : {Insets{}, Insets{30, 30, 30, 30}})
        for (const Image::Fill fill : {Image::Fill::FromRight, Image::Fill::FromTop, Image::Fill::Clockwise}) {
            image.slices = slices;
            image.fill = fill;
            EXPECT_NEAR(coveredArea(), 3750, 0.5f);
        }
}

TEST_F(Painting, MultipliesTheAlphaOfGroups) {
    screen.add<Group>().alpha = 0.5f;
    Object& object = box(screen, {}, {10, 10}).object();
    object.add<Group>().alpha = 0.5f;
    object.add<Image>().color.a = 0.5f;
    // The image's own alpha and both groups count: 0.5 * 0.5 * 0.5.
    EXPECT_FLOAT_EQ(points().at(0).color.a, 0.125f);
}

TEST_F(Painting, ShrinksATextIntoItsRectangleAndLessSoWhenItWraps) {
    Text& text = write("Награда за голову → Kopfgeld für Bösewichte", {300, 200});
    EXPECT_GT(text.preferredSize().x, 900);
    EXPECT_NEAR(inkSize().x, 300, 6);
    const float onOneLine = text.shrinkage();

    text.wraps = true;
    // Shrinkage is a factor, 1 meaning full size, so a larger value means larger letters. On one
    // line the text must go to less than a third, while wrapping lets it use the height as well.
    EXPECT_GT(text.shrinkage(), 2 * onOneLine);
    EXPECT_LT(inkSize().x, 306);
    EXPECT_LT(inkSize().y, 206);
}

TEST_F(Painting, ShowsTextsOfOneSizeAtTheSizeOfTheOneThatShrinksMost) {
    Text& shortWord = write("HERO", {300, 100});
    Text& longWord = write("ВИНТОВКА", {300, 100});
    Text& hidden = write("DAMAGE OVER TIME", {300, 100});
    // The hidden text is the longest; if it counted, both others would come out smaller than
    // expected.
    hidden.object().setActive(false);
    for (Text* text : {&shortWord, &longWord, &hidden})
        text->fontSize = 90;
    auto& row = screen.add<SameTextSize>();
    row.texts = {shortWord, longWord, hidden};
    const float own = longWord.shrinkage();
    // Without a clear difference between the two, the equality after the tick would prove nothing.
    ASSERT_LT(own, 0.9f * shortWord.shrinkage());

    tick();
    EXPECT_FLOAT_EQ(shortWord.shrinkage(), own);
    EXPECT_FLOAT_EQ(longWord.shrinkage(), own);
    // A word that is not shown takes nobody down, and a shorter one lets them grow again.
    longWord.text = "FACE";
    tick();
    EXPECT_GT(shortWord.shrinkage(), 1.2f * own);
}

TEST_F(Painting, ReadsNestedTagsAndShowsWhatIsNoTag) {
    // The text is 48 high by default. Half of that is 24, and the raise of 0.25em is 12, measured
    // by the full size and not by the halved one, which would give 6.
    Text& text = write("<color=#FF0000>a<size=50%><voffset=0.25em>b</voffset></size></color></color><3<size=x>", {});
    const std::vector<Letter> letters = lettersOf(text);
    // Neither "<3" nor "<size=x>" is a valid tag, so their characters stay visible and are counted
    // along with a and b.
    ASSERT_EQ(letters.size(), std::string{"ab<3<size=x>"}.size());
    EXPECT_EQ(letters[1].color, rgb(0xFF0000));
    EXPECT_FLOAT_EQ(letters[1].size, 24);
    EXPECT_FLOAT_EQ(letters[1].raise, 12);
    EXPECT_EQ(letters[2].color, std::nullopt);
    EXPECT_FLOAT_EQ(letters[2].size, 48);
}

TEST_F(Painting, LetsAHookMoveSingleGlyphs) {
    Text& text = write("HI", {300, 100});
    const float level = inkSize().y;
    text.glyphHook = {text, [](Text&, Text::Glyph& glyph) {
                          for (Vec2& corner : glyph.corners)
                              corner.y += glyph.character == 'I' ? 30 : 0;
                      }};
    EXPECT_NEAR(inkSize().y, level + 30, 0.1f);
}

TEST_F(Painting, GivesTheTextsOfOneNameInATreeTheSizeOfTheMostShrunken) {
    screen.add<MatchingTextSize>().names = {"Name"};
    const auto add = [&](std::string name, std::string words) -> Text& {
        Text& text = write(std::move(words), {300, 60});
        text.object().name = std::move(name);
        return text;
    };
    Text& shortName = add("Name", "BOB");
    Text& longName = add("Name", "BARTHOLOMEW THE THIRD");
    Text& other = add("Score", "BARTHOLOMEW");
    const float needed = longName.shrinkage();
    ASSERT_LT(needed, 0.9f);
    tick();
    EXPECT_FLOAT_EQ(shortName.shrinkage(), needed);
    EXPECT_FLOAT_EQ(longName.shrinkage(), needed);
    // It has another name and keeps its own, larger factor although it stands in the same tree.
    EXPECT_GT(other.shrinkage(), needed);

    // Once hidden, the long name must no longer hold the short one down, which then returns to
    // full size.
    longName.object().setActive(false);
    tick();
    EXPECT_FLOAT_EQ(shortName.shrinkage(), 1);
}

TEST(Utf8, GoesThereAndBackAndReplacesBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aж→🤠")), "aж→🤠");
    // A stray continuation byte becomes one replacement character, and so does a sequence of three
    // bytes that breaks off after two, rather than one for each byte.
    EXPECT_TRUE(decodeUtf8("\x80z\xE2\x86") == U"\uFFFDz\uFFFD");
}

} // namespace
} // namespace dustmark::ui
