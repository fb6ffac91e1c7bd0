/*
 * Builds what the player sees over the arena: clock, feed, leader board, countdowns, windows and
 * the markers for rivals. addCanvas puts a MainUI on the canvas and passes it to the helpers,
 * which store the texts, lists and windows they make in its fields for use during the match. Rows
 * of the feed and the markers are handed over as builders, while the board and the results get
 * their six rows at once. The order of calls in addCanvas decides what covers what.
 */
#include "content/deathmatch/parts.h"
#include "content/topdown/hud.h"
#include "game/core/static_setting.h"
#include "game/deathmatch/arrows_ui.h"
#include "game/deathmatch/main_ui.h"
#include "game/deathmatch/score_panels.h"
#include "game/deathmatch/windows.h"
#include "game/ui/currency_widgets.h"

#include <fmt/core.h>

namespace dustmark::Deathmatch {

using namespace kit;

namespace {

// Sets the number of rows on both the board and the results, so the two stay in step.
constexpr int fighterCount = 6;
constexpr int claimCoins = 14;
constexpr Vec2 feedRow{540, 58}, boardRow{320, 54}, resultRow{804, 88};
// Sorting order for the canvas of the flying coins; the edge markers use -1 to stay below.
constexpr int overTheWindows = 1;

/// Font sizes at which a default name, "Player" and seven digits, fits the room of a name in the feed, the board and
/// the results.
constexpr float fedName = 26, listedName = 23, rankedName = 40;

/// A fighter's name, which the player may have typed. The names of a list read at one size, whatever each says: one
/// too long for its room is cut short.
ui::Text& addName(Object& parent, std::string name, TextStyle style, float size, Placement place,
                  Vec2 alignment = anchor::left) {
    ui::Text& text = readout(parent, std::move(name), "", style, place);
    // A typed name may contain something that looks like a tag; it has to appear as written and
    // not change the text's look.
    text.readsTags = false;
    text.alignment = alignment;
    text.fontSize = size;
    text.cutBelow = 1;
    return text;
}

// Rows gather at the upper edge, so a list with few rows leaves its empty room below.
Object& addListFromTop(Object& parent, std::string name, Placement place) {
    Object& list = column(parent, std::move(name), 6, place);
    list.get<ui::Layout>().alignment = anchor::top;
    return list;
}

// ---- During the match

void addClock(MainUI& hud) {
    Object& plate = panel(hud.object(), "Clock", Surface::Shade, at(anchor::top, 0, -100).sized(340, 120));
    plate.add<ui::KeepsLabelsOut>();
    image(plate, "Icon", "icons/clock", at(anchor::left, 62, 0).sized(88));
    hud.timerText = readout(plate, "Time", "", TextStyle::Heading, at(48, 0).sized(210, 90));
}

ui::Text& addCountdown(Object& header, std::string name, float y, float size, Color color) {
    // The box grows with the digits: size 320 gives 448.
    Object& container = node(header, std::move(name), at(anchor::top, 0, y).sized(size * 1.4f));
    // Starts switched off. The returned text is its child, so filling in a number does not show it
    // until the container is activated.
    container.setActive(false);
    ui::Text& number = readout(container, "Number", "", TextStyle::Title, filling());
    number.fontSize = size;
    number.color = color;
    return number;
}

void addHeader(MainUI& hud) {
    Object& header = node(hud.object(), "Header");
    // Must be stored before the two lines below, which write through it. Both countdowns take the
    // same place, so they are not meant to show together.
    hud.header = header.add<TopVeiwHeader>();
    hud.header->countDown = addCountdown(header, "Start", -520, 320, ink::gold);
    hud.header->countFinish = addCountdown(header, "Finish", -520, 240, ink::red);
}

void buildFeedRow(Object& row) {
    cover(put(row, sized(feedRow.x, feedRow.y)), Surface::Shade);
    row.add<ui::Group>();
    row.add<ui::KeepsLabelsOut>();
    // Aligned right, while the victim's name is aligned left, so both sit close to the gun
    // whatever their length. The rooms end at -35 and begin at 35, and the gun spans -30 to 30.
    addName(row, "Killer", TextStyle::Small, fedName, at(-150, 0).sized(230, 48), anchor::right);
    image(row, "Gun", "icons/revolver", sized(60));
    addName(row, "Victim", TextStyle::Small, fedName, at(150, 0).sized(230, 48)).color = rgb(0xFF9C8A);
}

void addFeed(MainUI& hud) {
    Object& feed = addListFromTop(hud.object(), "Feed", at(anchor::top, -90, -380).sized(feedRow.x, 400));
    // These must match the names given to the texts in buildFeedRow.
    feed.add<ui::MatchingTextSize>().names = {"Killer", "Victim"};
    hud.enemyListUI = feed.add<EnemyListUI>();
    hud.enemyListUI->enemysNamesPrefab = {"Kill", buildFeedRow};
}

void addBoard(MainUI& hud) {
    Object& board = addListFromTop(hud.object(), "Board", at(anchor::topRight, -185, -380).sized(boardRow.x, 400));
    board.add<ui::MatchingTextSize>().names = {"Name"};
    hud.leadBoardUI = board.add<LeadBoardUI>();
    for (int place = 1; place <= fighterCount; ++place) {
        Object& row = panel(board, fmt::format("Place{}", place), Surface::Shade, sized(boardRow.x, boardRow.y));
        row.add<ui::KeepsLabelsOut>();
        // The leader gets a trophy where the others have a number, under the same object name.
        if (place == 1)
            image(row, "Number", "icons/trophy", at(anchor::left, 30, 0).sized(48));
        else
            readout(row, "Number", fmt::format("{}", place), TextStyle::Small, at(anchor::left, 30, 0).sized(40, 48));
        // The insets leave 320 - 58 - 62 = 200 for the name, between the trophy, which ends at 54,
        // and the kills, which take the last 59.
        addName(node(row, "Fighter", filling({58, 3, 62, 3})), "Name", TextStyle::Small, listedName, filling());
        readout(row, "Kills", "", TextStyle::Small, at(anchor::right, -34, 0).sized(50, 48));
        // Added from first place to last, so index 0 is the leader's row.
        hud.leadBoardUI->leadersPlaces.push_back(row);
    }
}

// ---- Windows

/// The window puts the rows in their places.
Object& addRanking(Object& sheet) {
    constexpr float rowStep = 100;
    Object& list = node(sheet, "Ranking", sized(resultRow.x, fighterCount * rowStep - 20));
    list.add<ui::MatchingTextSize>().names = {"Name"};
    for (int place = 1; place <= fighterCount; ++place) {
        Object& row = panel(list, fmt::format("Row{}", place), Surface::Plain,
                            at(anchor::topLeft, 0, 0).sized(resultRow.x, resultRow.y));
        // The colour is fixed to the row built for first place, not to a fighter.
        row.get<ui::Image>().color = place == 1 ? rgb(0xB9482F) : rgb(0x8A5A33);
        // Positions are measured from the row's left edge, and the columns must not overlap: place
        // 20 to 80, name 95 to 445, skull 468 to 528, kills 530 to 600, cash 618 to 682, money 683
        // to 793, in a row of 804.
        readout(row, "Place", "", TextStyle::Label, at(anchor::left, 50, 0).sized(60, 70));
        addName(row, "Name", TextStyle::Label, rankedName, at(anchor::left, 270, 0).sized(350, 70));
        readout(row, "Kills", "", TextStyle::Label, at(anchor::left, 565, 0).sized(70, 70));
        readout(row, "Money", "", TextStyle::Label, at(anchor::left, 738, 0).sized(110, 70));
        image(row, "Skull", "icons/skull", at(anchor::left, 498, 0).sized(60));
        image(row, "Cash", "icons/money", at(anchor::left, 650, 0).sized(64));
    }
    return list;
}

WinWindow& addWinWindow(MainUI& hud) {
    hud.winLayer = topdown::addWindow(hud, "WinWindow");
    auto& win = hud.winLayer->add<WinWindow>();
    Object& sheet = dialog(*hud.winLayer, "Panel", "RESULTS", {960, 0});
    sheet.get<ui::Layout>().spacing = Vec2{22};
    win.playerListContainer = addRanking(sheet);
    win.levelRewardText = topdown::addRewardRow(sheet, "Reward", "REWARD");
    win.lootRewardText = topdown::addRewardRow(sheet, "Loot", "PAY FOR KILLS");
    // Read one under the other, as a column of what is paid.
    auto& captions = sheet.add<ui::SameTextSize>();
    // The captions are reached through the names passed to addRewardRow above, so both rows must
    // exist by now.
    for (const char* row : {"Reward", "Loot"})
        captions.texts.push_back(sheet.child(row).child("Caption").get<ui::Text>());
    win.coinStartPoint = sheet.child("Reward/Amount");
    // Renamed after the row is built; from here on the picture is found as "Image" and no longer
    // as "Icon".
    win.coinStartPoint->child("Icon").name = "Image";
    topdown::addClaimButtons(sheet, win);
    return win;
}

/// A canvas of their own puts the coins over the results on their way to the counter, which the results dim.
Object& addClaimCoins(Object& counterIcon) {
    // Hung under the counter's icon, so the coins are placed relative to the spot they fly to.
    Object& coins = makeCanvas(node(counterIcon, "Coins"), overTheWindows);
    node(coins, "Image_end");
    for (int coin = 0; coin < claimCoins; ++coin) {
        ui::Image& note = image(coins, "Coin", "icons/money", sized(96));
        // Only the picture is switched off. The object stays active, so its CoinUi is there before
        // the coin is seen.
        note.setEnabled(false);
        note.object().add<CoinUi>();
    }
    return coins;
}

void addOptions(MainUI& hud) {
    auto& options = topdown::addWindow(hud, "OptionsWindow").add<OptionsUI>();
    // buildOptions returns the sheet with the shared options on it, and the links are added to
    // that.
    Object& links = row(topdown::buildOptions(hud, options), "Links", 20, sized(740, 120));
    button(links, "Privacy", "PRIVACY", Tone::Neutral, sized(360, 120)).onPress(options, &OptionsUI::goToGDPR);
    button(links, "Terms", "TERMS", Tone::Neutral, sized(360, 120)).onPress(options, &OptionsUI::goToGDPTerm);
}

} // namespace

// Later additions are drawn over earlier ones. Feed, board and countdowns therefore lie under the
// fade, while the clock, the corner button, the money counter and the windows stay above it.
void addCanvas(Object& sceneTop) {
    auto& hud = canvas(sceneTop, "Canvas").add<MainUI>();
    topdown::addControls(hud);
    addFeed(hud);
    addBoard(hud);
    addHeader(hud);
    // The hero may be coming back from a death when the match ends, and that must not darken the results.
    topdown::addFade(hud);
    addClock(hud);
    topdown::addCornerButtons(hud).onPress(hud, &MainUI::ShowSettingUI);
    if (StaticSetting::DevMenuEnable)
        addDeveloperPanel(hud.object());

    hud.moneyText = topdown::addMoneyCounter(hud);
    WinWindow& win = addWinWindow(hud);
    // Needs the counter from addMoneyCounter, since the path leads to its icon, and the window
    // made just before.
    win.moneyCountContainer = addClaimCoins(hud.object().child("Money/Icon"));

    button(topdown::addLoseWindow(hud), "Quit", "QUIT", Tone::Leave).onPress(hud, &MainUI::LoadMainGame);
    addOptions(hud);
    topdown::addExitWindow(hud, "The match and its reward will be lost.").onPress(hud, &MainUI::LoadMainGame);
}

// The markers get a canvas of their own, below the main one, so that they pass behind the feed,
// the board and the windows.
void addEdgeMarkers(Object& sceneTop) {
    Object& holder = sceneTop.addChild("Arrows");
    canvas(holder, "Markers", -1);
    auto& arrows = holder.add<ArrowsUI>();
    arrows.verticalDistanceMultiplier = 3;
    // Runs once for each marker made, so the picture is set while building and not here.
    arrows.arrowPrefab = {"Marker", [](Object& root) {
                              put(root, sized(130)).add<ui::Image>().picture = loadPicture("hud/rival_marker");
                          }};
}

} // namespace dustmark::Deathmatch
