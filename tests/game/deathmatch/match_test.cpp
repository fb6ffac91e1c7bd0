/*
 * Follows matches from the offer and the countdown through the clock to the results, the pay and
 * the way back to the lobby. Short matches are used where only the end matters, and kills are
 * written straight into the roster instead of being fought for. The save is read back after the
 * results appear and again in the lobby, because the reward is stored before it is claimed. One
 * group of tests plays whole matches with the bot to see that the fight itself is lively.
 */
#include "arena_fixture.h"
#include "content/deathmatch/parts.h"
#include "content/kit/widgets/widgets.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/arrows_ui.h"
#include "game/deathmatch/dev_ui.h"
#include "game/deathmatch/game_zone.h"
#include "game/deathmatch/particle_manager.h"
#include "game/deathmatch/walls.h"
#include "playtest/bot.h"
#include "support/screen_areas.h"

#include <set>

namespace dustmark::Deathmatch {
namespace {

using testing::ElementsAre;

class MatchTest : public ArenaTest {
protected:
    /// A match too short for anyone to score, in which the hero is given his kills.
    void reachResults(int kills, Save save = {}) {
        // Half a second of play. The kills are set after the countdown and before the end, so that
        // the results are made from them.
        enterArena(std::move(save), 0.5f);
        heroEntry().coutnKills = kills;
        ASSERT_TRUE(game.runUntil([] { return canTap("WinWindow/Panel/Claim"); }));
    }

    void expectBackInTheLobby() {
        EXPECT_TRUE(game.runUntil([] { return activeScene().index == 20; }));
    }
    static std::string textOf(std::string_view path) { return getObject(path).get<ui::Text>().text; }
};

class WholeMatchTest : public ArenaTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatchTest, EveryFighterMovesAndKillsAreFrequent) {
    enterArena({.currentIOLevel = GetParam()});
    const std::unique_ptr<Bot> player = botForScene();
    // Indexed by entry id, which has to match the place in the roster.
    std::vector<float> walked(roster().size());
    while (!player->outcome()) {
        // Figures are remembered along with their places, because an entry gets a new figure when
        // its fighter is born again. The distance is measured on the old figure, and only if it
        // still exists.
        std::vector<std::pair<Ref<Object>, Vec3>> before;
        for (const EnemyData& entry : roster())
            before.emplace_back(entry.trnsfrm, entry.trnsfrm ? entry.trnsfrm->position() : Vec3{});
        player->act(game);
        for (const EnemyData& entry : roster())
            if (const auto& [figure, place] = before[entry.id]; figure && !entry.inReserve) {
                // A step counts for 1.5 units at most, so a sudden jump cannot pass for walking.
                walked[entry.id] += std::min(length(flat(figure->position() - place)), 1.5f);
                ASSERT_LT(length(flat(figure->position())), 25) << entry.playerName << " has left the arena";
            }
        // The match lasts 60 seconds; this stops the loop if no outcome ever comes.
        ASSERT_LT(game.seconds(), 70);
    }

    int botKills = 0;
    std::set<std::string> names;
    for (const EnemyData& entry : roster()) {
        EXPECT_GT(walked[entry.id], 30) << entry.playerName;
        botKills += entry.isHero ? 0 : entry.coutnKills;
        names.insert(entry.playerName);
    }
    // Six fighters, and no two with the same name.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_GE(botKills, 10);
    EXPECT_GE(heroEntry().coutnKills, 4);
    EXPECT_TRUE(showsText("00:00"));
}

INSTANTIATE_TEST_SUITE_P(EasiestAndHardest, WholeMatchTest, testing::Values(easiestMatch, hardestMatch));

TEST_F(MatchTest, TheOfferAtLevel20OpensTheArenaWhichCountsDown) {
    using enum ChalengeDataDescription::TypeChalange;
    Save save{.currLevel = 20};
    // The other two kinds of challenge are marked as already shown, so that their offers do not
    // come before the arena's.
    save.ShowPopanChalengeData = {{{30, Curve_bullet}, {30, Shooter}}};
    for (ChalengePopUpDescription& earlier : *save.ShowPopanChalengeData)
        earlier.ShowedFirst = true;
    writeSave(save);
    game.tapWhenReady("Consent/Continue");
    game.tapWhenReady("ChallengeOffer/Panel/TryNow", 20);
    ASSERT_TRUE(game.runUntil([] { return activeScene().index == 94; }));

    std::string shown;
    ASSERT_TRUE(game.runUntil([&] {
        // Polled many times while one number stands, so a number is added only if the string does
        // not end with it yet: 3, 3, 2 gives "32".
        if (const ui::Text& number = *MainUI::Instance->header->countDown;
            number.running() && !shown.ends_with(number.text))
            shown += number.text;
        return matchIsOn();
    }));
    EXPECT_EQ(shown, "321");
    // The countdown has taken nothing from the match's own minute.
    EXPECT_TRUE(showsText("01:00"));
}

TEST_F(MatchTest, TheResultsRankEveryoneAndTheClaimPaysOnce) {
    using Offer = ChalengeDataDescription;
    // Three kills at 10 each on top of 70 make 100. The purchase keeps an interstitial from coming
    // between the claim and the lobby.
    reachResults(3, {.money = 500, .adsOffPurchase = true, .DeathMatchDataChalange = {Offer{}, Offer{}}});
    EXPECT_EQ(textOf("Ranking/Row1/Name"), upperCase(heroEntry().playerName));
    EXPECT_EQ(textOf("Ranking/Row1/Money"), "30");
    // Nobody else has scored, and the last of the bots closes the table.
    EXPECT_EQ(textOf("Ranking/Row6/Name"), upperCase(roster()[4].playerName));
    // Shown, so kept: a game ended now has been paid, and has played this match.
    EXPECT_EQ(readSave().money, 500 + 70 + 30);
    EXPECT_EQ(readSave().currentIOLevelGlobal, 1);

    game.tap("WinWindow/Panel/Claim");
    // The first tap takes both buttons out of use, so neither a second claim nor an advertisement
    // can add to the pay.
    EXPECT_FALSE(game.tryTap("WinWindow/Panel/Claim"));
    EXPECT_FALSE(game.tryTap("WinWindow/Panel/ClaimAds"));
    expectBackInTheLobby();

    const Save save = readSave();
    EXPECT_EQ(save.money, 500 + 70 + 30);
    EXPECT_EQ(save.currentIOLevel, 1);
    // One of the two offers is used up by this match, and the one that remains waits for level 25.
    ASSERT_EQ(save.DeathMatchDataChalange.size(), 1u);
    EXPECT_EQ(save.DeathMatchDataChalange[0].OpenLevel, 25);
}

TEST_F(MatchTest, TheResultsDimTheMoneyCounterAndTheirCoinsFlyOverThem) {
    reachResults(3, {.adsOffPurchase = true});
    const Object &counter = getObject("Canvas/Money"), &results = getObject("Canvas/WinWindow");
    // Places in the order of drawing: the last part of the counter comes before the first part of
    // the results, which therefore cover it.
    EXPECT_LT(drawingPlacesOf(counter).back(), drawingPlacesOf(results).front());

    game.tap("WinWindow/Panel/Claim");
    // The coins have to be in flight when their places are read.
    game.run(0.5f);
    const std::vector<int> coins = drawingPlacesOf(getObject("Money/Icon/Coins"));
    ASSERT_FALSE(coins.empty());
    EXPECT_GT(coins.front(), drawingPlacesOf(results).back());
}

TEST_F(MatchTest, AnAdvertisementTriplesTheRewardAndTheLastMatchWrapsRound) {
    // At this level the base is 120 and a kill brings 20, so three kills make 180, and 540 when
    // tripled.
    reachResults(3, {.multiMoney = 10, .currentIOLevel = 12});
    EXPECT_EQ(readSave().money, 120 + 3 * 20);
    game.tap("WinWindow/Panel/ClaimAds");
    watchAdvert();
    // The plain reward is already in the save, so the wait is for the sum to change from it.
    ASSERT_TRUE(game.runUntil([] { return readSave().money != 120 + 3 * 20; }));
    EXPECT_EQ(readSave().money, 3 * (120 + 3 * 20)) << "kept as the advertisement ends";
    expectBackInTheLobby();

    EXPECT_EQ(readSave().money, 3 * (120 + 3 * 20));
    // Level 12 is followed by level 2, with one more loop counted.
    EXPECT_EQ(readSave().currentIOLevel, 2);
    EXPECT_EQ(readSave().currentIOLoop, 1);
    EXPECT_THAT(sent("video_ads_watch", "result"), ElementsAre("watched"));
}

TEST_F(MatchTest, APlainClaimIsFollowedByAnInterstitialThatIsDue) {
    // No purchase here, unlike in the tests above, so an advertisement may follow the claim.
    reachResults(0);
    game.tap("WinWindow/Panel/Claim");
    watchAdvert();
    expectBackInTheLobby();
    EXPECT_THAT(sent("video_ads_watch", "placement"), ElementsAre("death_match"));
}

TEST_F(MatchTest, WithoutAnAdvertisementThePlainClaimRemains) {
    for (const auto ads : {ServiceSettings::Ads::none, ServiceSettings::Ads::fail}) {
        // Each setting gets a fresh launch, and is in place before the match begins.
        game.relaunch();
        serviceSettings().ads = ads;
        reachResults(0);
        // Brings no reward in either case; the plain button must become ready again after it.
        game.tap("WinWindow/Panel/ClaimAds");
        game.tapWhenReady("WinWindow/Panel/Claim");
        expectBackInTheLobby();
        EXPECT_EQ(readSave().money, 70);
    }
}

TEST_F(MatchTest, OptionsLetTheMatchRunAndLeavingEarlyPaysNothing) {
    enterArena({.money = 500});
    heroEntry().coutnKills = 3;
    game.tap("Canvas/Options");
    game.run(2);
    // Two seconds with the options open have gone from the clock.
    EXPECT_TRUE(showsText("00:58"));
    game.tap("OptionsWindow/Panel/Close");
    game.tap("Canvas/Exit");
    game.run(2);
    // The question about leaving stops the clock, so it still shows what it did before.
    EXPECT_TRUE(showsText("00:58"));
    game.tap("Answers/Leave");
    expectBackInTheLobby();

    // Three kills were made and the match was begun, but neither is paid or counted.
    EXPECT_EQ(readSave().money, 500);
    EXPECT_EQ(readSave().currentIOLevel, 0);
}

TEST_F(MatchTest, TheEndClearsTheMarkersAndLateCoinsLeaveTheWalletAlone) {
    enterArena({.money = 500}, 3);
    const auto markers = [] { return findFirst<ArrowsUI>()->object().allInChildren<ui::Image>().size(); };
    ASSERT_TRUE(game.runUntil([&] { return markers() > 0; }));
    ASSERT_TRUE(game.runUntil(matchIsOver));
    // Coins sent out after the end. The hero still collects them, as his own count shows, but the
    // text of the wallet has to stay at 500.
    ParticleManager::instance->Emit(3, hero().object().position(), {}, hero().object(), 0.4f);
    game.run(3);

    EXPECT_GE(hero().moneyCollect, 3);
    EXPECT_EQ(MainUI::Instance->moneyText->text, "500");
    EXPECT_EQ(markers(), 0u);
}

TEST_F(MatchTest, TheWallsCloseInOnlyWhileTheMatchLasts) {
    enterArena({}, 3);
    const Object& wall = *findFirst<Walls>()->walls.front();
    // Distance from the middle of the arena, which shrinks as the wall closes in.
    const float atStart = length(wall.position());
    ASSERT_TRUE(game.runUntil(matchIsOver));
    // A moment for the last step of the walls, so that the second reading shows only what moves
    // after the end.
    game.run(0.1f);
    const float atEnd = length(wall.position());
    game.run(2);
    EXPECT_LT(atEnd, atStart);
    EXPECT_EQ(length(wall.position()), atEnd);
}

TEST_F(MatchTest, OnceTheClockHasRunOutNothingCountsAndEveryNumberAgrees) {
    enterArena({}, 3);
    // A dead bot, or one in reserve, could not show that the late shot left it alive.
    const auto living = std::ranges::find_if(roster(), [](const EnemyData& entry) {
        return entry.botScript && !entry.inReserve && !entry.botScript->isDead();
    });
    ASSERT_NE(living, roster().end());
    EnemyData& bot = *living;
    heroEntry().coutnKills = 13;
    MainUI::Instance->AddEnemyName(heroEntry().playerName, bot.playerName, 1);
    ASSERT_TRUE(game.runUntil(matchIsOver));
    // Read after the end, since the bot may score fairly until then.
    const int botKills = bot.coutnKills;
    // Shots that were still in the air: one from the hero that would kill a bot, and one the other way.
    bot.botScript->SetDamage(1e6f, axis::forward, heroEntry());
    hero().SetDamage(1e6f, hero().object().position(), bot);
    ASSERT_TRUE(game.runUntil([] { return canTap("WinWindow/Panel/Claim"); }));
    game.run(1);

    EXPECT_EQ(heroEntry().coutnKills, 13);
    EXPECT_EQ(bot.coutnKills, botKills);
    EXPECT_FALSE(bot.botScript->isDead());
    EXPECT_FALSE(hero().isDead());
    EXPECT_EQ(textOf("Board/Place1/Kills"), "13");
    EXPECT_EQ(textOf("Ranking/Row1/Kills"), "13");
    // Thirteen kills at 10 each, and the board, the table and the loot have to agree on it.
    EXPECT_EQ(textOf("Ranking/Row1/Money"), "130");
    EXPECT_EQ(textOf("Loot/Amount/Text"), "130");
    EXPECT_EQ(textOf("Loot/Caption"), "PAY FOR KILLS") << "and not a count of kills";
}

TEST_F(MatchTest, TheMovementHintLeavesWithTheMatch) {
    for (const bool touchedAtTheEnd : {false, true}) {
        SCOPED_TRACE(touchedAtTheEnd ? "a touch just before the end" : "no touch");
        if (game.launched())
            game.relaunch();
        enterArena({}, 3);
        if (touchedAtTheEnd) {
            // The clock reads zero a little before the match is over. A touch in that gap would
            // bring the hint back after the end.
            ASSERT_TRUE(game.runUntil([] { return showsText("00:00"); }));
            ASSERT_TRUE(matchIsOn());
            game.tapAt({0.5f, 0.5f}); // the hint comes back two seconds after a finger lifts
        } else {
            EXPECT_TRUE(showsText("DRAG TO MOVE"));
        }
        ASSERT_TRUE(game.runUntil(matchIsOver));
        // Longer than the two seconds that the hint takes to return.
        game.run(3);
        EXPECT_FALSE(showsText("DRAG TO MOVE"));
        EXPECT_FALSE(findObject("Canvas/Helper")) << "its hand";
    }
}

TEST_F(MatchTest, NamesReadInOneCaseOnTheFeedTheBoardTheTagsAndTheResults) {
    enterArena({}, 2);
    EnemyData& bot = *std::ranges::find_if(roster(), [](const EnemyData& entry) { return !entry.isHero; });
    // Two kills against one put the hero first and this bot second, both on the board and in the
    // results.
    heroEntry().coutnKills = 2;
    bot.coutnKills = 1;
    MainUI::Instance->AddEnemyName(heroEntry().playerName, bot.playerName, 30);
    game.tick();
    // The words on the feed are the measure for all the other places.
    const std::string hero = textOf("Feed/Kill/Killer"), victim = textOf("Feed/Kill/Victim");
    EXPECT_EQ(hero, upperCase(heroEntry().playerName));
    std::vector<std::pair<std::string, std::string>> shown{
        {"the hero's tag", Deathmatch::HeroController::instance->nameText->text},
        {"the board's first", textOf("Board/Place1/Fighter/Name")},
        {"the board's second", textOf("Board/Place2/Fighter/Name")},
    };
    for (const EnemyData& entry : roster())
        if (entry.botScript && entry.botScript->nameText) {
            EXPECT_EQ(entry.botScript->nameText->text, upperCase(entry.playerName))
                << "the tag of " << entry.playerName;
        }
    // The rows of the results can be read only now, while the tags and the board had to be read
    // during play.
    ASSERT_TRUE(game.runUntil([] { return canTap("WinWindow/Panel/Claim"); }));
    shown.emplace_back("the results' first", textOf("Ranking/Row1/Name"));
    shown.emplace_back("the results' second", textOf("Ranking/Row2/Name"));
    for (const auto& [where, text] : shown)
        EXPECT_TRUE(text == hero || text == victim) << where << " reads \"" << text << '"';
}

TEST_F(MatchTest, TheLoseWindowLeadsOutWithoutPay) {
    enterArena();
    // Opened by hand, as no fight is lost here.
    MainUI::Instance->ShowLose();
    game.tapWhenReady("LoseWindow/Panel/Quit");
    expectBackInTheLobby();
    EXPECT_EQ(readSave().money, 0);
}

TEST_F(MatchTest, TheDevelopersPanelPausesTakesOnlyNumbersAndReloads) {
    enterArena({.currentIOLevel = hardestMatch});
    // The arena has no such panel of its own, so the test puts one on a canvas.
    instantiate({"Tools", [](Object& root) { addDeveloperPanel(kit::canvas(root, "Canvas", 5)); }});
    game.tapWhenReady("Developer/Open");
    // Opening it stops time, and reloading has to start it again.
    EXPECT_EQ(time().scale, 0);
    EXPECT_EQ(DevUI::Instance->testText->text, "current level: 11\ndifficulty: 5\n");
    game.tapWhenReady("Hero damage/Field");
    game.type("2.5");
    // A letter is refused and leaves the number typed before it as it was.
    game.type("x");
    EXPECT_EQ(DevUI::Instance->HeroDamage, 2.5f);

    game.tap("Panel/Reload");
    EXPECT_EQ(time().scale, 1);
    // Reloading stores the panel's numbers as preferences.
    EXPECT_EQ(preferences().getFloat("gameTime"), 60);
    EXPECT_TRUE(game.runUntil([] { return activeScene().index != 94; }));
}

TEST_F(MatchTest, AGameZoneNotesItsOwnNumbersAndLeavesTheMatchAlone) {
    enterArena();
    // Differs from the six fighters of the match on purpose: the zone has to show 3 while the
    // roster keeps its size.
    preferences().setInt("EnemyNumber", 3);
    Object& holder = instantiate({"Zone", [](Object& root) {
                                      root.add<GameZone>().timerText =
                                          kit::readout(kit::canvas(root, "Canvas"), "Time", "", kit::TextStyle::Small);
                                  }});
    game.run(0.1f);
    EXPECT_EQ(holder.get<GameZone>().activePlayers, 3);
    EXPECT_EQ(holder.get<GameZone>().timerText->text, "01:00");
    EXPECT_EQ(roster().size(), 6u);
}

} // namespace
} // namespace dustmark::Deathmatch
