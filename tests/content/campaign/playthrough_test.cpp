#include "engine/render/camera.h"
#include "game/core/static_setting.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

#include <span>

// The campaign as a player meets it: it can be won, it grows harder, and it can be lost.
namespace dustmark {
namespace {

constexpr int levelsInWorld = 15;

double secondsOf(std::span<const LevelReport> levels) {
    double seconds = 0;
    for (const LevelReport& level : levels)
        seconds += level.seconds;
    return seconds;
}

class Playthrough : public LevelTest {
protected:
    /// Raises the alarm and hits nobody, whichever way the hero faces.
    void fireOverTheirHeads() {
        const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
        fireAt(view.origin + view.direction * 30.f + axis::up * 8.f);
        ASSERT_TRUE(game.runUntil([] { return level().IsAttempt(); }));
    }

    static bool hasEnded() { return level().LevelEnd(); }
};

TEST_F(Playthrough, OneSaveWinsEveryLevelOnItsWinningsAndEachWorldTakesLonger) {
    std::vector<LevelReport> won;
    playCampaign(game, StaticSetting::MaxLevel + 2, [&](const LevelReport& report) { won.push_back(report); });
    ASSERT_EQ(std::ssize(won), StaticSetting::MaxLevel + 1);
    EXPECT_EQ(won.back().scene, "level_31");
    EXPECT_GE(level().HeroDamageLevel(), 12) << "the winnings pay for too few upgrades";

    const auto world = [&](int index) { return std::span{won}.subspan(index * levelsInWorld, levelsInWorld); };
    for (const LevelReport& report : world(0))
        EXPECT_LT(report.seconds, 30) << "level " << report.level;
    for (int index = 1; index < StaticSetting::MaxLevel / levelsInWorld; ++index)
        EXPECT_GT(secondsOf(world(index)), secondsOf(world(index - 1))) << "world " << index + 1;
}

TEST_F(Playthrough, WhoFiresOnceAndStaysOutOfCoverDiesInTheLaterLevels) {
    for (int number = 2 * levelsInWorld + 1; number <= StaticSetting::MaxLevel; ++number) {
        SCOPED_TRACE(number);
        enterLevel(number);
        // A bonus weapon fires for as long as he is out, and a runaway ends the level first.
        if (level().gameType != GameTypes::Sniper || level().IsEscapeLevel)
            continue;
        fireOverTheirHeads();
        leaveCover();
        EXPECT_TRUE(game.runUntil(hasEnded, 40));
        EXPECT_TRUE(hero().HeroDead);
        game.up();
        EXPECT_TRUE(game.runUntil([] { return canvas().loseWindows->active(); }));
    }
}

TEST_F(Playthrough, RunawaysWhoAreLeftAloneGetAway) {
    for (const int number : {9, 22, 41, 48, 66}) {
        SCOPED_TRACE(number);
        enterLevel(number);
        fireOverTheirHeads();
        EXPECT_FALSE(game.runUntil(hasEnded, 6)) << "he leaves no time for a shot";
        EXPECT_TRUE(game.runUntil([] { return canvas().loseWindowsEscape->active(); }, 30));
    }
}

} // namespace
} // namespace dustmark
