/*
 * Walks through the game's windows on a narrow phone and checks what is shown in each: that texts
 * are translated, that captions keep a readable size and stay clear of the screen's sides, and
 * that controls are large enough for a finger. The walk does the playing and calls the test back
 * once a window has come in; the test then looks at the widgets and graphics on show. For
 * translations, a shown text and the table's cells are both reduced to bare words, and the cells
 * are taken out of the text. Letters that remain are words the table doesn't know.
 */
#include "content/kit/scenery/lettering.h"
#include "engine/base/launch.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/typesetting.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

#include <regex>

namespace dustmark {
namespace {

constexpr auto npos = std::string::npos;

// The size that the tests play at, and also the factor that turns shares of the screen into
// pixels, so the two can't drift apart.
constexpr glm::ivec2 narrowestPhone{360, 640};
/// In pixels, which on a phone are CSS pixels.
constexpr float fingerSide = 44;

constexpr const char* languages[]{"en-en", "ru-ru", "de-de", "es-es", "pt-pt", "fr-fr", "pt-br"};

/// Where the interface shows names of players, and of languages in their own words, which no table translates.
constexpr const char* nameFields[]{"LeaderBoard/List/Rows/Content/*/Row_*/Name",
                                   "Consent/Language",
                                   "Consent/Language/List/Box/Options/Content/*",
                                   "Health bar/Container/Name",
                                   "Feed/Kill/Killer",
                                   "Feed/Kill/Victim",
                                   "Board/Place*/Fighter/Name",
                                   "WinWindow/Panel/Ranking/Row*/Name"};
/// Captions read side by side, which are shown at one size, and no smaller than three quarters of the size that they
/// are written at.
const std::vector<std::vector<std::string>> rowsOfCaptions{
    {"Tabs/Tab_skins/Text", "Tabs/Tab_faces/Text", "Tabs/Tab_rifles/Text"},
    {"Update_reload/FREE_Button/Text", "Update_aim/FREE_Button/Text", "Update_bullet/BULLET_Button/Text"},
    {"Links/Privacy/Text", "Links/Terms/Text"},
    {"Canvas/Buttons/Button_shop/Text", "Canvas/Buttons/Button_town/Text", "RightButtons/Button_challenges/Text",
     "Canvas/Button_noads/Text"},
    {"Rewards/reward/Text", "Rewards/headShot/Text", "Rewards/gold/Text", "Rewards/cards/Text"},
    {"WinWindow/Panel/Reward/Caption", "WinWindow/Panel/Loot/Caption"},
};

// Applied to a row against its largest written size, and to a caption on its own against its own
// size.
constexpr float smallestShare = 0.75f;
/// In pixels, between a caption and the side of the screen.
constexpr float sideMargin = 8;

/// And the game's own, and its railway's.
constexpr const char* properNames[]{"DUSTMARK", "D.M.R."};

// Latin with its accented letters, without the signs for times (0xD7) and divided by (0xF7) that
// lie among them, and Cyrillic. Characters outside these ranges count as gaps between words, so a
// language in another script would need its range here before its texts could be checked.
bool isLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x400 && c <= 0x4FF);
}

// Turns UTF-8 into one character per letter, so that letters can be tested and counted whole. It
// expects well-formed text and doesn't check the bytes that follow a lead byte; a letter cut off
// at the end is made from the bytes there are.
std::u32string decoded(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the lead byte's share of the letter, to which each further byte adds six bits. For
        // C3 A9 the length is 2, the mask 0xFF >> 3 is 0x1F and leaves 3, and 3 << 6 | 0x29 gives
        // 0xE9, an é.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int more = 1; more < length && at + more < text.size(); ++more)
            c = c << 6 | (static_cast<unsigned char>(text[at + more]) & 0x3F);
        letters.push_back(c);
        at += length;
    }
    return letters;
}

/// The words of a text or a table's cell, parted by single blanks: without tags, numbers, amounts of money, the
/// blanks of a format and punctuation.
std::u32string wordsOf(std::string text) {
    // Single digits go last. Taken out earlier, they would leave the k of "1.5k", the x of "x3" or
    // the USD of a price standing as words that no cell has.
    for (const char* pattern :
         {R"(<[^>]*>)", R"(\{\d\})", R"(\d+(\.\d+)? USD)", R"(\d+\.\d+k)", R"(\bx\d)", R"(\bv\d+(\.\d+)*)", R"([0-9])"})
        text = std::regex_replace(text, std::regex{pattern}, " ");
    // A run of other characters becomes one blank, and none is put at the beginning: "Level 7:
    // go!" ends up as "Level go". A cell and a shown text thus match even if their punctuation
    // differs.
    std::u32string words;
    for (const char32_t c : decoded(text))
        if (isLetter(c))
            words.push_back(c);
        else if (!words.empty() && words.back() != ' ')
            words.push_back(' ');
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

/// The cells of one language, the longest first.
std::vector<std::u32string> cellsOf(std::string_view language) {
    std::vector<std::u32string> cells;
    for (const auto& row : LocalisationNoAds::LocalisationConfigNoAds().localisationConfigRow)
        // A word that follows a count has a form for each kind of number, parted by bars.
        for (const std::string& form : LocalisationNoAds::formsOf(row.in(language)))
            if (std::u32string words = wordsOf(form); !words.empty())
                cells.push_back(words);
    // Names go through the same reduction as the shown text does, so "D.M.R." is looked for as "D
    // M R".
    for (const char* name : properNames)
        cells.push_back(wordsOf(name));
    // Longer cells have to be taken out first. If "play" went before "play again", the "again"
    // would be left over and reported, though the table has the whole phrase.
    std::ranges::sort(cells, std::greater{}, &std::u32string::size);
    return cells;
}

/// Whether words are left once every cell of the table has been taken out of the text, each only where it stands as
/// whole words.
bool hasWordsBeyond(const std::vector<std::u32string>& cells, const std::string& text) {
    std::u32string words = wordsOf(text);
    for (const std::u32string& cell : cells)
        for (std::size_t at = words.find(cell); at != std::u32string::npos; at = words.find(cell, at + 1)) {
            // A cell counts only between non-letters: "go" isn't taken out of "gold". It is
            // replaced by as many blanks as it had letters, which keeps positions valid for the
            // search and the words on either side apart.
            const std::size_t end = at + cell.size();
            if ((at == 0 || !isLetter(words[at - 1])) && (end == words.size() || !isLetter(words[end])))
                words.replace(at, cell.size(), cell.size(), U' ');
        }
    return std::ranges::any_of(words, isLetter);
}

// A star stands for any name within one level of the path. The field may begin at any level but
// has to reach the end of the path, save for a closing "/Text": "Feed/Kill/Killer" fits
// "Canvas/Feed/Kill/Killer/Text". Other characters enter the expression as they are, so a field
// with a dot or a bracket would need escaping.
bool isNameField(const std::string& path) {
    return std::ranges::any_of(nameFields, [&](std::string_view field) {
        std::string pattern;
        for (const char c : field)
            pattern += c == '*' ? std::string{"[^/]*"} : std::string{c};
        return std::regex_search(path, std::regex{"(^|/)" + pattern + "(/Text)?$"});
    });
}

class WindowsTest : public LevelTest {
protected:
    WindowsTest() : LevelTest(narrowestPhone) {}

    /// Starts afresh in that language, reaches each window as a player does, and calls `look` with its name once it has
    /// come in.
    void walkWindows(const char* language, const std::function<void(const std::string&)>& look) {
        // Goes on from where the last visit ended, so the order of the visits is part of the
        // route. The 1.5 s let the window finish coming in before it is measured; without taps it
        // only waits and looks.
        const auto visit = [&](const std::string& window, std::initializer_list<const char*> taps) {
            for (const char* path : taps)
                game.tapWhenReady(path);
            game.run(1.5f);
            look(window);
        };
        if (game.launched())
            game.relaunch();
        // A new player, who sees the first screen.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry);
        serviceSettings().language = language;
        // Written after the folder has been emptied, which would otherwise remove it, and before
        // the game runs and reads it. It holds a level but no consent, so the first screen still
        // comes up.
        Save save;
        save.currLevel = 21;
        writeSave(save);
        // A failed assertion leaves this walk only; the test that called it goes on, with its next
        // language if it has one.
        ASSERT_TRUE(game.runUntil([] { return canTap("Consent/Continue"); }));
        visit("the first screen", {});
        visit("the language list", {"Consent/Language"});
        // Beside the list.
        game.tapAt({0.5f, 0.03f});
        pressOnToLobby(game);
        game.run(1);
        look("the lobby");
        visit("the hero's shop", {"Tab_hero"});
        visit("the faces", {"HeroShop/Window/Tabs/Tab_faces"});
        visit("the rifles", {"HeroShop/Window/Tabs/Tab_rifles"});
        visit("the store", {"Tab_store"});
        visit("the challenges", {"Tab_challenges"});
        visit("the league", {"Tab_leagues"});
        visit("the league's tip", {"LeaderBoard/Header/Help"});
        // The first two taps lead out of the league and back to the tab that has the button for
        // the options.
        visit("the options", {"LeaderBoard/Header/Back", "Tab_play", "OPTIONS_Button"});
        game.tap("OPTIONS_window_new/Panel/Close");
        // Opened by a call instead of a tap, which is why the visit below has no path to press.
        canvas().openUpdateWindows();
        visit("the upgrades", {});

        // Entering the level anew brings back the lobby's buttons, wherever the last visit ended.
        // The same is done before each mode and each outcome below.
        enterLevel(21);
        visit("the town", {"Button_town"});
        // The hint comes up in the town by itself after a while, so there is nothing to tap.
        game.run(4);
        look("the town's hint to drag");
        visit("the town's options", {"Canvas/Button_settings"});
        visit("the town's shop", {"Panel/Close", "Canvas/Button_shop"});

        enterLevel(21);
        visit("the deathmatch", {"Tab_challenges", "Slot_deathmatch/Button_Start"});
        // The hero stands still until the clock has run out.
        ASSERT_TRUE(game.runUntil([] { return canTap("WinWindow/Panel/Claim"); }, 70));
        visit("the deathmatch's results", {});
        enterLevel(21);
        visit("the shooter", {"Tab_challenges", "Slot_shooter/Button_Start"});

        enterLevel(21);
        winAtOnce();
        visit("the victory", {});
        enterLevel(21);
        loseAtOnce();
        visit("the defeat", {});
    }
};

/// Each caption of the row that is shown.
std::vector<const ui::Text*> shownCaptions(const std::vector<std::string>& row) {
    // Paths are compared with a slash put before both, so that an ending matches whole names:
    // "Links/Terms/Text" isn't found in "OtherLinks/Terms/Text". Captions come in the order they
    // are drawn in, not in that of the row.
    std::vector<const ui::Text*> captions;
    for (const ui::Shown& shown : perLaunch<ui::Interface>().shownGraphics())
        if (const auto* text = dynamic_cast<const ui::Text*>(shown.graphic))
            for (const std::string& ending : row)
                if (('/' + text->object().path()).ends_with('/' + ending))
                    captions.push_back(text);
    return captions;
}

/// From the left of its first letter to the right of its widest line, in pixels.
std::pair<float, float> inkSpan(const ui::Text& text) {
    const ui::Typeset set = ui::typeset(text);
    // A text without letters keeps these two starting values, which lie beyond every margin, so
    // the caller's check lets it pass.
    float left = infinity, right = -infinity;
    for (std::size_t at = 0; at < set.letters.size(); ++at) {
        const ui::Typeset::Placed& letter = set.letters[at];
        const bool lastOfLine = at + 1 == set.letters.size() || set.letters[at + 1].pen.y != letter.pen.y;
        // A letter ends where the next one begins. The last letter of the text has the end of the
        // whole set instead, and the last of an earlier line, whose neighbour stands on another
        // line, is taken to be 0.6 of its size wide: at 100 with size 20 it ends at 112.
        const float end = at + 1 == set.letters.size() ? set.end.x
                          : lastOfLine                 ? letter.pen.x + letter.letter.size * 0.6f
                                                       : set.letters[at + 1].pen.x;
        for (const float x : {letter.pen.x, end}) {
            const float pixel = text.rect().localToScreen({x, letter.pen.y}).x;
            left = std::min(left, pixel);
            right = std::max(right, pixel);
        }
    }
    return {left, right};
}

TEST_F(WindowsTest, EveryTextShownIsInTheTableOfItsLanguageAndARowReadsAtOneSize) {
    for (const char* language : languages) {
        const std::vector<std::u32string> cells = cellsOf(language);
        // Listed lasts for one language and holds texts, paths and the first names of rows, so
        // that a fault seen in several windows is reported once. The lobby's signs are gathered
        // when the walk passes the lobby, which comes before the town, where they are left out.
        std::set<std::string> listed, lobbySigns;
        walkWindows(language, [&](const std::string& window) {
            // The signs of the town, painted on its buildings; the lobby's scenery has signs of its own.
            if (window == "the lobby")
                lobbySigns = kit::letteredTexts();
            if (window == "the town")
                for (const std::string& sign : kit::letteredTexts())
                    if (!lobbySigns.contains(sign) && hasWordsBeyond(cells, sign))
                        ADD_FAILURE() << language << ", the town: a sign says \"" << sign << '"';
            // Adding to the list comes last in the condition, so that only a text that has failed
            // is remembered.
            for (const Widget& widget : visibleWidgets())
                if (!isNameField(widget.path) && hasWordsBeyond(cells, widget.text) &&
                    listed.insert(widget.text).second)
                    ADD_FAILURE() << language << ", " << window << ": \"" << widget.text << "\" at " << widget.path;
            // A caption on its own, which no row takes down with it.
            for (const ui::Shown& shown : perLaunch<ui::Interface>().shownGraphics()) {
                const auto* caption = dynamic_cast<const ui::Text*>(shown.graphic);
                if (!caption || wordsOf(caption->text).empty() || isNameField(caption->object().path()))
                    continue;
                const std::string path = caption->object().path();
                const bool inRow = std::ranges::any_of(rowsOfCaptions, [&](const std::vector<std::string>& row) {
                    return std::ranges::any_of(row,
                                               [&](const std::string& e) { return ('/' + path).ends_with('/' + e); });
                });
                // Captions of a row are left to the check of the row below, where their sizes are
                // compared with each other.
                if (const float share = caption->shrinkage();
                    !inRow && share < smallestShare && listed.insert(path).second)
                    ADD_FAILURE() << language << ", " << window << ": \"" << caption->text << "\" at " << path
                                  << " shows at " << share << " of its size";
            }
            for (const std::vector<std::string>& row : rowsOfCaptions) {
                const std::vector<const ui::Text*> captions = shownCaptions(row);
                // A row that isn't in this window has no sizes to compare.
                if (captions.empty())
                    continue;
                float smallest = infinity, largest = 0, writtenAt = 0;
                std::string shown;
                for (const ui::Text* caption : captions) {
                    const float size = caption->fontSize * caption->shrinkage();
                    smallest = std::min(smallest, size);
                    largest = std::max(largest, size);
                    writtenAt = std::max(writtenAt, caption->fontSize);
                    shown += fmt::format(" \"{}\" at {:.1f}", caption->text, size);
                    const auto [left, right] = inkSpan(*caption);
                    // The distance to the nearer side, with the right one measured from 360: a
                    // span from 20 to 355 leaves 5 px and fails.
                    if (std::min(left, narrowestPhone.x - right) < sideMargin)
                        ADD_FAILURE() << language << ", " << window << ": \"" << caption->text << "\" spans " << left
                                      << " to " << right << " px";
                }
                // The 2% allow for rounding. Captions written at 40 may all show at 30, which is
                // just three quarters; 30 beside 29 fails, as 29 is less than 29.4.
                if ((smallest < 0.98f * largest || smallest < smallestShare * writtenAt) &&
                    listed.insert(row.front()).second)
                    ADD_FAILURE() << language << ", " << window << ": a row of captions written at " << writtenAt
                                  << " shows" << shown;
            }
        });
    }
}

TEST_F(WindowsTest, AFingerCoversEveryControlAndRowOfAList) {
    walkWindows("en-en", [&](const std::string& window) {
        for (const Widget& widget : visibleWidgets()) {
            if (!widget.pressable)
                continue;
            ASSERT_TRUE(widget.touchArea) << widget.path;
            // The area is given in shares of the screen: a width of 0.125 makes 45 px on this
            // phone, which is enough for a finger.
            const Vec2 size = widget.touchArea->size() * Vec2{narrowestPhone};
            EXPECT_GE(std::min(size.x, size.y), fingerSide - 0.01f)
                << window << ": " << widget.path << " takes touches " << size.x << " x " << size.y << " px";
        }
        // The rows of a list, one under another: the children of its content, each where its first control is.
        std::map<std::string, std::map<std::string, float>> lists;
        for (const Widget& widget : visibleWidgets())
            if (const std::size_t content = widget.path.find("/Content/"); widget.pressable && content != npos) {
                // Splits the path into list and row: "Shop/List/Content/Row_3/Buy" gives
                // "Shop/List/Content/" and "Row_3". A path that ends with the row's name has no
                // further slash, and substr then takes all that is left. try_emplace keeps the
                // height of a row's first control and ignores its later ones.
                const std::size_t row = content + std::string_view{"/Content/"}.size();
                lists[widget.path.substr(0, row)].try_emplace(widget.path.substr(row, widget.path.find('/', row) - row),
                                                              widget.point.y * narrowestPhone.y);
            }
        for (const auto& [list, rows] : lists) {
            std::vector<float> heights;
            for (const auto& [name, height] : rows)
                heights.push_back(height);
            // Sorted, so that neighbours on the screen are compared, whatever order their names
            // have in the map.
            std::ranges::sort(heights);
            for (std::size_t at = 1; at < heights.size(); ++at) {
                // Entries less than half a pixel apart stand side by side on one line, as in a
                // grid. Heights of 100, 100.2 and 150 pass: the first two share a line and the
                // third is 49.8 px below.
                const float apart = heights[at] - heights[at - 1];
                EXPECT_TRUE(apart < 0.5f || apart >= fingerSide - 0.01f)
                    << window << ": rows of " << list << " are " << apart << " px apart";
            }
        }
    });
}

} // namespace
} // namespace dustmark
