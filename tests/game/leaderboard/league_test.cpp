/*
 * Plays the weekly league through a simulated game, turning the calendar forward, tapping the
 * interface and reading what reaches the disk. The league controller's live season, its encrypted
 * file and the player's save are the three states compared here, and many checks ask whether they
 * agree at a given moment. A test first enters level 7, because that is where a season comes into
 * being; only then can it read the season, stage an altered file or let time run out. Prizes are
 * checked both when saved and when the flying coins land, since these happen at different times.
 */
#include "engine/storage/commit.h"
#include "engine/storage/json.h"
#include "engine/storage/stored_type.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/leaderboard/leader_board.h"
#include "game/leaderboard/leaderboard_pop_up.h"
#include "game/leaderboard/league_controller.h"
#include "game/leaderboard/nickname_generator.h"
#include "game/services/max_ads.h"
#include "playtest/campaign.h"
#include "playtest/widgets.h"
#include "support/level_fixture.h"
#include "support/screen_areas.h"

namespace dustmark {
namespace {

using namespace testing;

// In seconds, the unit the calendar is advanced by, so 1.25 days is 108,000.
constexpr double day = 86'400;

class LeagueTest : public LevelTest {
protected:
    static LeagueController& leagues() { return *LeagueController::Instance; }
    // This is a reference to the controller's live data. Copy it, or the field needed, before a
    // step that changes the season if the old value is still wanted.
    static const LeaderboardData& season() { return leagues().GetLeaderboardData(); }
    // The place doubles as an index into the list, and at() throws when the player is not found
    // instead of reading a wrong entry.
    static int playerScore() { return season().playersList.at(leagues().GetPlayerPlaceInLegue()).score; }

    // Edits a copy of the current season, writes it out encrypted and has the controller load it.
    // The change thus passes through the same reading and clamping as a real file, which a direct
    // write to memory would skip. A season must already exist.
    static void editFile(const std::function<void(LeaderboardData&)>& edit) {
        LeaderboardData data = season();
        edit(data);
        stageFile(leagueFilePath(), LeagueController::Encrypt(toJsonText(data), "dustmark_league_season"));
        leagues().LoadLeaderboardData();
    }
    void openTable() {
        game.tapWhenReady("Tab_leagues");
        game.run(2.5f);
        game.tapAt({0.5f, 0.98f}); // puts the tip away
        game.run(0.3f);
    }
    /// Comes back to the game, three days on, with that score.
    void endSeasonWith(int score) {
        // The score has to be in before the calendar moves. A season begins here with 60 hours
        // left, so three days (72 hours) are past its end, and the load that follows finds it
        // finished.
        enterLevel(7);
        leagues().UpdatePlayersScores(score, -1);
        calendar().advance(3 * day);
        game.load("7");
        game.run(1);
    }
    void waitForTheNextSeason() {
        ASSERT_TRUE(game.runUntil([] { return !findObject("SeasonEnd"); }));
    }
};

TEST_F(LeagueTest, BeginsAtLevelSevenWithALadderOfOpponentsThatClimbsWithTheClock) {
    enterLevel(6);
    winAtOnce();
    EXPECT_FALSE(fileExists(leagueFilePath()));
    pressOnToNextLevel(game);

    // Copied, because later wins and updates alter the live list.
    const LeaderboardData first = season();
    ASSERT_THAT(first.playersList, SizeIs(20));
    EXPECT_THAT(first.playerName, MatchesRegex("Player[0-9]{7}"));
    EXPECT_EQ(first.seasonEndDate, "2026-12-29T00:00:00.0000000+00:00");
    EXPECT_THAT(std::ranges::count(first.playersList, true, &PlayerInfo::zeroPoints), AllOf(Ge(7), Le(9)));
    const auto& league = leagues().GetLeaguesList().front();
    // Targets climb in ten equal steps from the league's minimum to its maximum: rung 5 aims
    // halfway and rung 10 at the maximum, give or take about 5%. An opponent starts the season at
    // 85% of its own target.
    for (int rung = 1; rung <= 10; ++rung) {
        const double target = league.minScore + (league.maxScore - league.minScore) * rung / 10.0;
        EXPECT_NEAR(first.playersList[rung].endScore, target, target * 0.051);
        EXPECT_NEAR(first.playersList[rung].score, first.playersList[rung].endScore * 0.85, 1);
    }

    // The season opens with 2.5 days to go, so 1.25 days is half of it, and an opponent's score
    // should lie midway between its start and its end.
    calendar().advance(1.25 * day);
    winAtOnce();
    const PlayerInfo best = season().playersList[10];
    EXPECT_NEAR(best.score, (best.startScore + best.endScore) / 2.0, 2);
    EXPECT_GT(level().CurrLevelScoreLeaderBoard, 0);
    EXPECT_EQ(playerScore(), level().CurrLevelScoreLeaderBoard);

    // Far beyond the season's end an opponent must stop at endScore and not go on climbing. The
    // player's point is added to the earlier score and does not replace it.
    calendar().advance(9 * day);
    leagues().UpdatePlayersScores(1, -1);
    EXPECT_EQ(playerScore(), level().CurrLevelScoreLeaderBoard + 1);
    EXPECT_EQ(season().playersList[0].score, best.endScore);
}

TEST_F(LeagueTest, TheTableScrollsToThePlayerShowsRewardsAndTakesANewName) {
    enterLevel(7);
    leagues().UpdatePlayersScores(1200, -1);
    openTable();
    EXPECT_TRUE(showsText("TIN LEAGUE"));
    EXPECT_TRUE(showsText("Season ends in: 59h 59m"));
    const auto& table = *findFirst<LeaderBoard>();
    // Twenty entries make twenty rows, split ten and ten at the promotion border; the extra child
    // of the top group is not a row.
    EXPECT_EQ(table.groupTop->childCount(), 10 + 1);
    EXPECT_EQ(table.groupMiddle->childCount(), 10);

    // Row 11 is index 10, the first place whose reward has dollars but no gold.
    game.tap("Row_11/Chest");
    game.run(0.3f);
    EXPECT_TRUE(findObject("RewardBubble/Dollars"));
    EXPECT_FALSE(findObject("RewardBubble/Gold"));

    const auto rename = [this](const std::string& typed) {
        game.tap("Row_11/Name");
        // Fourteen presses empty the field in both uses: a generated name has 13 characters
        // ("Player" and seven digits), and the longest typed one has 14.
        for (int letter = 0; letter < 14; ++letter)
            game.pressKey("backspace");
        game.type(typed);
        game.pressKey("return");
        game.tick();
    };
    // Underscore, space and exclamation mark are dropped, then the rest is cut to 14 characters,
    // ending at "i". The second attempt has nothing left after that filter, so the earlier name
    // must survive it.
    rename("Bob_ 12!abcdefghijklmno");
    rename("!");
    EXPECT_TRUE(showsText("Bob12abcdefghi"));
    game.tap("Header/Back");
    EXPECT_FALSE(level().pause);
    // Entering the level again shows that the name was stored and was not just drawn in the table.
    enterLevel(7);
    EXPECT_EQ(season().playerName, "Bob12abcdefghi");
}

TEST_F(LeagueTest, TheFirstTipHidesNoRowAndATouchOfItsButtonPutsItAwayHoweverLong) {
    enterLevel(7);
    game.tapWhenReady("Tab_leagues");
    game.run(2.5f);
    const ui::Area tip = areaOf("Header/Tip"), list = areaOf("LeaderBoard/List");
    std::vector<std::string> covered;
    for (const ui::Rect* row : getObject("LeaderBoard/List").allInChildren<ui::Rect>())
        if (const std::string& name = row->object().name; name.starts_with("Row_") || name == "Line")
            if (const ui::Area area = row->screenArea(); list.overlaps(area)) {
                // A row may be partly scrolled out of the list. It is clipped to the visible part
                // first, or a hidden piece of it lying under the tip would count as covered.
                const ui::Area seen{glm::max(area.min, list.min), glm::min(area.max, list.max)};
                if (tip.overlaps(seen))
                    covered.push_back(name);
            }
    EXPECT_THAT(covered, IsEmpty());

    const Vec2 help = *findTapTarget("Header/Help").point;
    // Holds the button for the given time, then leaves half a second for the tip to come or go
    // before looking for it.
    const auto touchHelp = [&](float seconds) {
        game.down(help);
        game.run(seconds);
        game.up();
        game.run(0.5f);
        return findObject("Header/Tip") != nullptr;
    };
    // The tip came up by itself with the table, so the first touch hides it. From there each touch
    // must flip it once, whether it lasts 0.05 or 0.3 seconds.
    EXPECT_FALSE(touchHelp(0.3f));
    EXPECT_TRUE(touchHelp(0.1f));
    EXPECT_FALSE(touchHelp(0.05f));
    EXPECT_TRUE(touchHelp(0.3f));
    EXPECT_FALSE(touchHelp(0.3f));
}

TEST_F(LeagueTest, ASeasonThatRunsOutOverTheTablePaysOnceAndTheLoserStays) {
    enterLevel(7);
    // Read before the season turns over, as the next one may carry another value.
    const int unit = season().xValue;
    openTable();
    calendar().advance(3 * day);
    game.tapWhenReady("SeasonEnd/Panel/Claim");
    EXPECT_TRUE(showsText("You did not move to the next league"));
    // One claim must disable the button at once, while the window is still on screen paying out.
    EXPECT_FALSE(game.tryTap("SeasonEnd/Panel/Claim"));
    waitForTheNextSeason();
    // Without points the player is below the top ten, which pays one unit and no gold.
    EXPECT_EQ(readSave().money, unit);
    EXPECT_EQ(readSave().moneyGold, 0);
    EXPECT_EQ(season().league, 0);
    EXPECT_FALSE(level().pause);
    game.run(1);
    openTable();
    EXPECT_TRUE(showsText("Season ends in"));
}

TEST_F(LeagueTest, TheWinnerIsPromotedAndTripledHoweverSlowTheAdvertisement) {
    endSeasonWith(50'000);
    const int unit = season().xValue;
    EXPECT_TRUE(showsText("Move to the next league"));
    game.tap("ClaimX3");
    // Closing this advertisement earns nothing: the tripled claim has to come back and the money
    // stay at zero.
    game.tapWhenReady("Advert/Close");
    game.tapWhenReady("ClaimX3", 20);
    EXPECT_EQ(level().Money, 0);
    game.run(30);
    watchAdvert();
    game.tick(2);
    // A direct call gets past the button's state. The prize is already paid, so this must add
    // nothing: first place gives 5 units and 20 gold, tripled 15 and 60, and a second payment
    // would show as more.
    findFirst<LeaderboardPopUp>()->Claim();
    waitForTheNextSeason();
    EXPECT_EQ(readSave().money, 15 * unit);
    EXPECT_EQ(readSave().moneyGold, 60);

    // After a relaunch everything comes from disk, so this proves that the promotion was stored
    // and the finished season is not offered again.
    game.relaunch();
    game.load("7");
    EXPECT_FALSE(findObject("SeasonEnd"));
    EXPECT_EQ(season().league, 1);
    EXPECT_EQ(playerScore(), 0);
}

// A game ended while the prize flies keeps the prize and the new season, and does not offer the prize again.
TEST_F(LeagueTest, ThePrizeAndTheNewSeasonAreOnDiskBeforeTheCoinsLand) {
    for (const int factor : {1, 3}) {
        SCOPED_TRACE(factor);
        endSeasonWith(50'000);
        // The target league is counted from the current one, since the league file outlives
        // enterLevel and the second pass can start higher. The save's money does start afresh, or
        // the second pass would find the first prize added to its own.
        const int unit = season().xValue, promoted = season().league + 1;
        if (factor == 1) {
            game.tap("SeasonEnd/Panel/Claim");
        } else {
            game.tap("ClaimX3");
            watchAdvert();
            // Stops at the first moment the prize is in the save, while the coins are still
            // flying.
            ASSERT_TRUE(game.runUntil([] { return readSave().money != 0; }));
        }
        // Decodes the file itself, as the controller's memory could be ahead of it.
        const auto onDisk = [] {
            return fromJsonText<LeaderboardData>(
                LeagueController::Decrypt(readFile(leagueFilePath()), "dustmark_league_season"));
        };
        EXPECT_EQ(readSave().money, factor * 5 * unit);
        EXPECT_EQ(readSave().moneyGold, factor * 20);
        EXPECT_EQ(onDisk().league, promoted);
        EXPECT_EQ(onDisk().playersList.at(0).score, 0) << "a new table";
        EXPECT_EQ(level().Money, 0) << "the counter waits for the coins";

        waitForTheNextSeason();
        // The landing coins raise the visible counter alone. If they credited the save as well, a
        // single claim would end at 10 units instead of 5.
        EXPECT_EQ(level().Money, factor * 5 * unit);
        EXPECT_EQ(readSave().money, factor * 5 * unit);
        EXPECT_EQ(readSave().moneyGold, factor * 20);
        EXPECT_EQ(onDisk().league, promoted) << "promoted once";
    }
}

TEST_F(LeagueTest, AnAdvertisementThatEndsDuringThePaymentChangesNothing) {
    endSeasonWith(50'000);
    const int unit = season().xValue;
    game.tap("ClaimX3");
    auto& window = *findFirst<LeaderboardPopUp>();
    // Behind an advertisement that does not stop the game's clock, the single claim comes back.
    const auto claimIsBack = [&window] {
        // Set again at each poll, because the advertisement stops the clock and the window could
        // not count its wait otherwise.
        time().scale = 1;
        return window.claim->interactable;
    };
    ASSERT_TRUE(game.runUntil(claimIsBack, 20));
    window.Claim();
    // The cancel event normally gives the claim back. Arriving after payment has begun, it must
    // leave the button disabled; the second claim and the watched advertisement below must not pay
    // or promote either.
    EntitiesLocator::Instance().maxAds->onRewardCancelEvent();
    EXPECT_FALSE(window.claim->interactable);
    window.Claim();
    watchAdvert();
    waitForTheNextSeason();
    EXPECT_EQ(readSave().money, 5 * unit);
    EXPECT_EQ(season().league, 1);
}

TEST_F(LeagueTest, ASlowGoldFlightIsWaitedFor) {
    endSeasonWith(50'000);
    // Moves the gold's goal far off, so that its coins arrive long after the dollars and the
    // window has to wait for the slower flight.
    canvas().moneyGoldContainer->translate({0, 2000, 0});
    game.tap("SeasonEnd/Panel/Claim");
    waitForTheNextSeason();
    EXPECT_EQ(readSave().moneyGold, 20);
}

TEST_F(LeagueTest, RewardsAndPromotionGoByPlace) {
    enterLevel(7);
    editFile([](LeaderboardData& data) { data.xValue = 110; });
    // Places count from zero, and amounts are dollars, then gold. With a unit of 110, first place
    // gets 5 x 110 = 550, third 330, fourth to tenth 220, and below that 110. A place of -1,
    // meaning not found, is paid like the lowest.
    const std::map<int, std::vector<int>> rewards{{0, {550, 20}}, {2, {330, 12}}, {3, {220, 5}},
                                                  {9, {220, 5}},  {10, {110}},    {-1, {110}}};
    for (const auto& [place, expected] : rewards) {
        std::vector<int> amounts;
        for (const auto& item : leagues().GetRewardForPlace(place).rewardItems)
            amounts.push_back(item.amount);
        EXPECT_EQ(amounts, expected) << place;
    }

    // All are tied, and the player stands eleventh.
    editFile([](LeaderboardData& data) {
        for (PlayerInfo& entry : data.playersList)
            entry.score = 5;
        // The player is entry 0 before the swap. Index 10 is the first place that stays, so equal
        // scores must not lift the player over the border.
        std::swap(data.playersList[0], data.playersList[10]);
    });
    leagues().UpdateLeague();
    EXPECT_EQ(season().league, 0);
}

TEST_F(LeagueTest, IndexesFromTheFileAreClampedAndTheLastLeagueHasNoPromotion) {
    enterLevel(7);
    editFile([](LeaderboardData& data) {
        // The index 99 has to come down to 4, the last league. Wrong picture indexes, too high and
        // negative, are set as well, because opening the table looks them up.
        data.league = 99;
        data.playersList[0].score = 1'000'000;
        data.playersList[1].avatarID = data.playersList[2].backID = 99;
        data.playersList[3].avatarID = data.playersList[4].backID = -1;
    });
    openTable();
    EXPECT_TRUE(showsText("DIAMOND LEAGUE"));
    const auto& table = *findFirst<LeaderBoard>();
    // With no league above there is no border, so the rows stay in one group and the shadow is
    // transparent.
    EXPECT_EQ(table.groupMiddle->childCount(), 20);
    EXPECT_EQ(table.shadows[0]->color.a, 0);
    leagues().UpdateLeague();
    EXPECT_EQ(season().league, 4);
}

TEST_F(LeagueTest, TheFileRoundTripsAndADamagedOneStartsAFirstSeason) {
    enterLevel(7);
    const std::string text = readFile(leagueFilePath());
    EXPECT_THAT(LeagueController::Decrypt(text, "dustmark_league_season"),
                StartsWith(R"({"playersList":[{"name":"Player)"));
    // Loading and saving without a change must give back the same bytes, so no field may be lost
    // or reformatted on the way.
    leagues().LoadLeaderboardData();
    leagues().SaveLeaderboardData();
    EXPECT_EQ(readFile(leagueFilePath()), text);

    // An end date that cannot be parsed counts as already past; otherwise such a season would
    // never finish.
    editFile([](LeaderboardData& data) { data.seasonEndDate = "soon"; });
    EXPECT_TRUE(leagues().CheckIfSeasonEnds());

    // One missing character is enough to make the file unreadable. Its bytes must be kept under
    // the new name while a full season takes its place.
    stageFile(leagueFilePath(), text.substr(0, text.size() - 1));
    enterLevel(7);
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("set aside")));
    EXPECT_EQ(readFile(leagueFilePath().string() + ".unreadable"), text.substr(0, text.size() - 1));
    EXPECT_THAT(season().playersList, SizeIs(20));
    EXPECT_FALSE(leagues().CheckIfSeasonEnds());

    leagues().UpdatePlayersScores(500, -1);
    leagues().ResetAll();
    EXPECT_EQ(playerScore(), 0);
}

TEST_F(LeagueTest, WhatCannotBeReadIsSetAsideAndANewSeasonBegins) {
    namespace fs = std::filesystem;
    enterLevel(7);
    const fs::path path = leagueFilePath();
    LeaderboardData crowd = season();
    // One entry over the limit; the added ones are copies of the last.
    crowd.playersList.resize(longestList + 1, crowd.playersList.back());
    // Each case is a function, so that it is built only after the path has been cleared in the
    // loop.
    const std::pair<const char*, std::function<void()>> cases[]{
        {"a folder", [&] { fs::create_directory(path); }},
        {"a link to nowhere", [&] { fs::create_symlink("/nonexistent/x", path); }},
        {"a link to itself", [&] { fs::create_symlink(path, path); }},
        {"a crowd", [&] { stageFile(path, LeagueController::Encrypt(toJsonText(crowd), "dustmark_league_season")); }},
    };
    for (const auto& [what, make] : cases) {
        // Removes the entry itself, not what a link points to. Creating a folder or a link fails
        // where something already exists.
        fs::remove(path);
        make();
        // Empties the log, so that the single message counted below belongs to this Init.
        game.takeLog();
        leagues().Init();
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr("set aside")).Times(1)) << what;
        EXPECT_EQ(season().playersList.size(), 20u) << what;
        // symlink_status does not follow links, so a link left in place would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << what;
        fs::remove_all(path.string() + ".unreadable");
    }
}

TEST_F(LeagueTest, NicknamesLookTyped) {
    const auto& words = NicknameGenerator::words();
    EXPECT_THAT(words.englishNicknames, AllOf(SizeIs(310), Each(MatchesRegex("[A-Z][a-z]{2,}( [A-Z][a-z]{2,})?"))));
    EXPECT_THAT(words.latinRandom, AllOf(SizeIs(100), Each(MatchesRegex("[a-z]{4,7}"))));
    EXPECT_THAT(words.randomEngNames, AllOf(SizeIs(300), Each(MatchesRegex("[a-z]{3,}"))));

    std::vector<std::string> names(4000);
    std::ranges::generate(names, NicknameGenerator::GenerateName);
    // Some source words are pairs with a space, yet no generated name may contain one, so the
    // generator has to join them.
    EXPECT_THAT(names, Each(MatchesRegex("[A-Za-z0-9]{3,}")));
    const auto shareOf = [&names](const char* pattern) {
        // The cast keeps this from being a division of integers, which would give 0 for any share
        // below one.
        return static_cast<double>(std::ranges::count_if(names, Matches(MatchesRegex(pattern)))) / names.size();
    };
    // Of 4000 names about 1000 should be of the Player kind and about 540 (13.5%) start in lower
    // case. The margin of 0.03 is 120 names, more than four standard deviations, so chance
    // failures are rare.
    EXPECT_NEAR(shareOf("Player[0-9]{7}"), 0.25, 0.03);
    EXPECT_NEAR(shareOf("[a-z].*"), 0.75 * 0.18, 0.03);
}

} // namespace
} // namespace dustmark
