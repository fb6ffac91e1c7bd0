// The league table's page. The lobby's counters stay above it, in the top right corner.
#include "content/kit/figures/portraits.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/league/league.h"
#include "game/core/layers.h"
#include "game/leaderboard/header_tutor_tip.h"
#include "game/leaderboard/leader_board.h"
#include "game/ui/footer/footer_btn_controller.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

constexpr Vec2 rowSize{990, 148};
// Derived, so that a row's height and the gap after it add up to the pitch that the table's own
// code counts with. A taller row narrows the gap, and must stay below the pitch.
constexpr float rowGap = LeaderBoard::rowPitch - rowSize.y;
constexpr float headerHeight = 430;
constexpr float shadowHeight = 60;

// Shared by the name written in a row and the field that edits it, so that both have the same size
// and offsets.
const Placement namePlace = at(anchor::left, 450, 0).sized(376, 120);

/// A stranger, and then the hero's skins.
std::vector<TexturePtr> avatarPictures() {
    // The portrait is made on the first call and reused by later ones.
    static const TexturePtr stranger = portraitOf(looks::civilian(0));
    std::vector<TexturePtr> pictures{stranger};
    // Skins count from 1 and the stranger takes index 0, so skin 3 is found at index 3, and the
    // list has one entry more than there are skins.
    for (int skin = 1; skin <= looks::heroCount; ++skin)
        pictures.push_back(loadPicture(fmt::format("portraits/hero_{}", skin)));
    return pictures;
}

// The portrait is inset by 6 in a square of 124, which leaves a dark rim around a picture of 112.
// Back and face start without a picture; whoever fills the row finds them by name.
void addAvatar(Object& row) {
    Object& block = node(row, "Avatar", at(anchor::left, 180, 2).sized(124));
    panel(block, "Rim", Surface::Plain).get<ui::Image>().color = ink::dark;
    Object& portrait = node(block, "Portrait", filling(6));
    image(portrait, "Back", "", filling()).keepsAspect = false;
    image(portrait, "Face", "", filling());
}

void buildRow(Object& row) {
    put(row, sized(rowSize.x, rowSize.y));
    Object& plate = panel(row, "Plate", Surface::Parchment);
    // Clear at first, so a row looks plain until this panel is given a colour.
    panel(plate, "Highlight", Surface::Brass).get<ui::Image>().color = colors::clear;
    readout(row, "Place", "", TextStyle::Heading, at(anchor::left, 66, 2).sized(80, 80));
    addAvatar(row);

    ui::Text& name = readout(row, "Name", "", TextStyle::Body, namePlace);
    name.alignment = anchor::left;
    name.color = ink::dark;
    // A name is free text: it stays on one line, and anything in it that looks like a tag is shown
    // as typed.
    name.wraps = name.readsTags = false;
    // The player's own name is pressed to change it, and a finger's target is 132 units high.
    name.touchMargin = {0, 6};
    // A child of the name, so it keeps its place beside it; hidden until a row needs it.
    hidden(image(name.object(), "Pencil", "icons/pencil", at(anchor::left, -30, -42).sized(60)).object());

    pill(row, "Score", "icons/trophy", at(anchor::right, -232, 2).sized(190, 62));
    makeButton(image(row, "Chest", "", at(anchor::right, -76, 4).sized(108)).object());
    // A row is built from a template of its own, so it sets the layer itself and does not depend
    // on when the window's tree was given one.
    row.setLayerOfTree(layers::UI);
}

// Fitting the content lets a group grow with its rows; the height of one row is just where it
// starts. The extra 40 of width leaves 20 on each side of a row.
Object& addGroup(Object& list, std::string name) {
    Object& group = column(list, std::move(name), rowGap, sized(rowSize.x + 40, rowSize.y));
    group.get<ui::Layout>().fitsContent = true;
    return group;
}

// The line is a child of the zone's column like anything put there later, so its height on the
// page depends on its order among those children. The table keeps both, to be able to fill the
// zone and to find the line.
void addPromotionZone(LeaderBoard& table, Object& list) {
    Object& zone = addGroup(list, "Promoted");
    cover(zone, Surface::Plain).color = rgb(0x3F8F2C);
    zone.get<ui::Layout>().padding = {0, 6, 0, 20};
    Object& line = node(zone, "Line", sized(rowSize.x, 76));
    label(line, "Text", "PROMOTION ZONE", TextStyle::Label, sized(560, 66));
    // The arrows' inner edges are 300 from the middle and the text's box ends at 280, so they stay
    // 20 apart.
    image(line, "Left", "icons/arrow_up", at(-330, 0).sized(60));
    image(line, "Right", "icons/arrow_up", at(330, 0).sized(60));
    table.groupTop = zone;
    table.groupTopBottom = line;
}

void addList(LeaderBoard& table) {
    Object& area = node(table.object(), "List", filling({0, footerRoom - 40, 0, headerHeight}));
    table.scrollRect = scrollList(area, "Rows", 1, rowGap);
    // The groups go into the scrolled content and not into the area, or they would stand still
    // while the list moves. The promotion zone is added before the others and so comes first in
    // the column.
    Object& list = table.scrollRect->content->object();
    list.get<ui::Layout>().padding = {0, 70, 0, 16};
    addPromotionZone(table, list);
    table.groupMiddle = addGroup(list, "Others");

    // Each strip is 60 high and centred 30 inside the edge, so it lies flush with it. The order
    // counts: the second is turned below to make the same picture serve the bottom.
    table.shadows = {
        image(area, "TopShadow", "league/edge_shadow", across(anchor::top, -shadowHeight / 2, shadowHeight)),
        image(area, "BottomShadow", "league/edge_shadow", across(anchor::bottom, shadowHeight / 2, shadowHeight))};
    for (const Ref<ui::Image>& shadow : table.shadows)
        shadow->keepsAspect = false;
    table.shadows[1]->object().setLocalAngles({0, 0, 180});

    // It belongs to the area and not to a row, so one field serves the table and scrolling does
    // not carry it along by itself.
    ui::TextInput& field = textField(area, "NameField", {}, namePlace);
    field.changed.bind(table, &LeaderBoard::ValidateInputName);
    field.editEnded.bind(table, &LeaderBoard::EndEditPlayerName);
    hidden(field.object());
    table.nameInputField = field;
}

// The tip lies over the header, beside its button, so that the rows under the header stay in sight: the player's
// own, and the line of the promotion zone that is often just above it.
void addTip(Object& header) {
    auto& help = header.add<HeaderTutorTip>();
    help.button = roundButton(header, "Help", "icons/info", Tone::Neutral, at(anchor::bottom, 430, 130).sized(110));
    const char* advice = "Win contracts to earn points. The best ten move up when the season ends, and every place "
                         "wins a chest. Tap your name to change it.";
    Object& tip = *bubble(header, "Tip", advice, at(anchor::bottom, 330, 140).sized(850, 260)).object().parent();
    // With the pivot on its right edge the tip grows to the left: it spans -520 to 330, and stops
    // 45 short of the button, whose left edge is at 375.
    tip.get<ui::Rect>().setPivot({1, 0.5f});
    put(tip.child("Tail"), at(anchor::right, 12, 0)).setLocalAngles({0, 0, 90});
    help.tip = hidden(tip);
}

void addHeader(LeaderBoard& table) {
    Object& header = node(table.object(), "Header", across(anchor::top, -headerHeight / 2, headerHeight));
    panel(header, "Board", Surface::Wood, filling({-40, -6, -40, -40}));
    // Leaving is the footer's work, so the handler does not use the table it is given.
    table.backButton = closeButton(header, "Back", at(anchor::topLeft, 90, topRow)).onPress(table, [](LeaderBoard&) {
        FooterBtnController::returnToPlay();
    });
    rays(header, "Rays", at(anchor::bottom, -370, 136).sized(300), ink::gold.withAlpha(0.6f));
    table.leagueLogo = image(header, "Logo", "", at(anchor::bottom, -370, 136).sized(220));
    table.leagueName = readout(header, "League", "", TextStyle::Title, at(anchor::bottom, 60, 180).sized(600, 100));
    // Small enough that the longest name of a league, in any language, needs to shrink but little.
    table.leagueName->fontSize = 72;
    table.seasonTimer = pill(header, "Timer", "icons/clock", at(anchor::bottom, 66, 80).sized(560, 70));
    table.seasonTimer->fontSize = 38;
    addTip(header);
}

// Its pivot lies below its tail, so that it stands above the chest whose centre it is put on.
void addRewardBubble(LeaderBoard& table) {
    Object& rewards = row(table.object(), "RewardBubble", 10, sized(470, 130));
    // On a bubble of 470 by 130 this is 395 from the left, right above which the tail hangs at 75
    // from the right, and 68 below the bottom edge. A new size or tail place needs a new pivot.
    rewards.get<ui::Rect>().setPivot({0.84f, -0.52f});
    Object& balloon = *bubble(rewards, "Balloon", "", filling()).object().parent();
    // The balloon is the background of the row; in the layout it would take a place beside the two
    // amounts.
    balloon.get<ui::Rect>().ignoresLayout = true;
    put(balloon.child("Tail"), at(anchor::bottomRight, -75, -10));
    amount(rewards, "Dollars", "icons/money", "", sized(240, 76));
    amount(rewards, "Gold", "icons/gold", "", sized(170, 76));
    table.rewardPopUp = hidden(rewards);
}

} // namespace

void buildLeagueTable(Object& window) {
    auto& table = window.add<LeaderBoard>();
    table.rowTemplate = Template{"Row", buildRow};
    table.avatars = avatarPictures();
    for (const int colour : {1, 2, 3})
        table.avatarsBack.push_back(loadPicture(fmt::format("portraits/Back_icon_{}", colour)));
    // The settings keep the order of the chests, so an index from `LeaderBoard` and one from
    // `leagueChests` mean the same chest. There must be room for all three.
    std::ranges::transform(leagueChests(), table.settings.begin(),
                           [](const TexturePtr& chest) { return LeaderBoard::Settings{chest}; });

    // Added from back to front: the list covers the wall, the header lies over the list's top
    // edge, and the reward bubble comes over both.
    addPlankWall(window);
    addList(table);
    addHeader(table);
    addRewardBubble(table);
}

} // namespace dustmark::lobby
