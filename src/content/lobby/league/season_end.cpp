/*
 * Builds the window that closes a league season: a chest, two rewards, a verdict with the old and
 * the next league, and two claim buttons. Pictures and amounts are left empty, and references to
 * them are handed to the pop-up component, which is added first because the button presses are
 * bound to it. The sheet has a layout, so the order in which its parts are added matters.
 */
#include "content/kit/widgets/flights.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/league/league.h"
#include "game/leaderboard/leaderboard_pop_up.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

/// Of each reward from the middle; the window moves one that is shown alone back by as much.
constexpr float rewardOffset = 110;
// Of each league's picture from the arrow in the middle: the left one, 160 wide, ends 110 from the
// middle, and the arrow reaches 45.
constexpr float leagueOffset = 190;

/// Gives the amount, which has an "Icon" beside it.
ui::Text& addReward(Object& rewards, std::string name, std::string_view icon, float x) {
    // Tiles 206 wide, centred at 110 and -110, leave a gap of 14 between them.
    Object& tile = panel(rewards, std::move(name), Surface::Inset, at(x, 0).sized(206, 200));
    image(tile, "Icon", icon, at(0, 32).sized(110));
    return readout(tile, "Text", "", TextStyle::Label, at(0, -56).sized(186, 62));
}

} // namespace

void buildSeasonEnd(Object& window) {
    auto& popUp = window.add<LeaderboardPopUp>();
    popUp.chests = leagueChests();
    Object& sheet = dialog(window, "Panel", "SEASON OVER");
    sheet.get<ui::Layout>().spacing = Vec2{22};

    Object& prize = node(sheet, "Prize", sized(320));
    rays(prize, "Rays", sized(480));
    popUp.chestImage = image(prize, "Chest", "", sized(300));
    motion::play(popUp.chestImage->object(), motion::wiggle());

    Object& rewards = node(sheet, "Rewards", sized(740, 200));
    popUp.reward1 = addReward(rewards, "Dollars", "icons/money", rewardOffset);
    popUp.reward2 = addReward(rewards, "Gold", "icons/gold", -rewardOffset);
    // Found by the names given to the tiles above, so the two must be renamed together.
    popUp._dollorIkon = rewards.child("Dollars/Icon");
    popUp._goldIkon = rewards.child("Gold/Icon");

    popUp.moveTo = readout(sheet, "Verdict", "", TextStyle::Body, sized(740, 70));
    Object& move = node(sheet, "Move", sized(740, 240));
    popUp.currentLeagueImage = image(move, "From", "", at(-leagueOffset, 26).sized(160));
    label(move, "prevLegue", "THIS SEASON", TextStyle::Note, at(-leagueOffset, -96).sized(340, 50));
    image(move, "Arrow", "icons/arrow_right", at(0, 26).sized(90));
    popUp.nextLeagueImage = image(move, "To", "", at(leagueOffset, 26).sized(190));
    label(move, "nextLegue", "NEXT SEASON", TextStyle::Note, at(leagueOffset, -96).sized(340, 50));

    popUp.claimAds =
        button(sheet, "ClaimX3", "CLAIM x3", Tone::Advert, sized(600, 150)).onPress(popUp, &LeaderboardPopUp::ClaimX3);
    popUp.claim = button(sheet, "Claim", "CLAIM", Tone::Go, sized(600, 130)).onPress(popUp, &LeaderboardPopUp::Claim);
    popUp.particlesFx = flights(window);
}

} // namespace dustmark::lobby
