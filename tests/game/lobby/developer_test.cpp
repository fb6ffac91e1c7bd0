/*
 * Checks the tools reserved for developers: keys that force an outcome, the console in the lobby
 * and the form that schedules notifications. They hang on one static switch that takes effect when
 * a level loads, so most tests begin by turning it on and loading the level again, then press keys
 * or tap controls and look at the level, the save or the scheduled file. One test leaves the
 * switch alone to show that a player gets none of this.
 */
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "game/core/developer/dev_notification.h"
#include "game/core/static_setting.h"
#include "game/lobby/lobby_fixture.h"
#include "game/ui/shop/fill_box_windows_new.h"
#include "playtest/campaign.h"

namespace dustmark {
namespace {

class DeveloperTest : public ArrivalTest {
protected:
    /// Developer mode is read when a level starts.
    void develop(int number) {
        // The first entry sets up the level and its save; the flag is set only then, and the
        // second load is the one that sees it.
        enterLevel(number);
        StaticSetting::DevMenuEnable = true;
        game.load(toText(number));
        pressOnToLobby(game);
    }

    void useConsole(std::string_view control) {
        // The window may still be open from an earlier call, and tapping Open is needed only when
        // it is not. The pauses let it settle before and after the tap.
        if (!findObject("Console/Window"))
            game.tapWhenReady("Console/Open");
        game.run(0.4f);
        game.tap(control);
        game.run(0.5f);
    }
};

TEST_F(DeveloperTest, NoneOfItExistsForAPlayer) {
    enterLevel(2);
    // Inactive objects are searched too, so a tool that is merely hidden would also fail here.
    EXPECT_FALSE(findObject("Console", Inactive::Include) || findObject("NotificationTool", Inactive::Include));
    for (const char* key : {"1", "4", "5"})
        game.pressKey(key);
    EXPECT_FALSE(level().LevelWIN || level().IsAttempt() || hero().HeroDead);
}

TEST_F(DeveloperTest, KeysForceTheOutcome) {
    develop(6);
    game.pressKey("5");
    EXPECT_TRUE(level().IsAttempt());
    game.pressKey("1");
    // Leaves time for the defeat to play out before the restart button can be tapped.
    game.run(4);
    EXPECT_TRUE(canTap("RESTART_Button"));
    game.pressKey("3");
    pressOnToLobby(game);
    game.pressKey("4");
    pressOnToNextLevel(game);
    EXPECT_EQ(activeScene().index, 7);
    game.pressKey("6");
    // Pressed twice on purpose: the second press must not open another window over the first.
    game.pressKey("6");
    EXPECT_EQ(findAll<FillBoxWindowsNew>().size(), 1u);
}

TEST_F(DeveloperTest, AKeyTappedWithinOneTickCounts) {
    develop(6);
    const auto tap = [&](std::string key) {
        // Both events come before the tick. Code that asks whether the key is down at the tick
        // would miss them, so the press has to be remembered until then.
        input().pressKey(key);
        input().releaseKey(key);
        game.tick();
    };
    tap("5");
    EXPECT_TRUE(level().IsAttempt());
    tap("4");
    EXPECT_TRUE(level().LevelWIN);
}

TEST_F(DeveloperTest, TheConsoleJumpsFitsAndGrants) {
    develop(1);
    useConsole("DropdownLevel");
    game.tap("Level_7");
    useConsole("LoadLevel");
    EXPECT_EQ(activeScene().index, 7);
    // The jump also fits the save to the level reached, so the multiplier is no longer that of
    // level 1.
    EXPECT_EQ(readSave().multiMoney, 11.5f);

    useConsole("HeroDamage");
    EXPECT_EQ(level().damageHero, 95);
    EXPECT_EQ(level().HeroDamageLevel(), 2);
    // Kept as a plain number, since the next tap changes the live value.
    const float before = level().LevelHpSystem().AllTypes.back().CurrLevel;
    useConsole("EnemyHealth");
    const EnemyDataLevelHpSystem boss = readSave().LevelHpSystem->AllTypes.back();
    // One tap raises the level by six steps of the entry's own coefficient: with a coefficient of
    // 0.5 it would grow by 3. The result is read from the save, so it must have been stored as
    // well.
    EXPECT_FLOAT_EQ(boss.CurrLevel, before + 6 * boss.GlobalCoeficent);

    useConsole("Money");
    EXPECT_EQ(readSave().money, 10'000);
    EXPECT_EQ(readSave().Cards.GetCartCount(GameController::CardType::pink), 100);

    useConsole("Config");
    EXPECT_TRUE(showsText("death_match_on = True (default:False)"));
    game.tap("AB Config Text window/Close");

    useConsole("LoadScene");
    EXPECT_EQ(activeScene().name, "level_curve_1");
    // This scene has no console, so the way back is its own exit button, which must return to
    // level 7.
    EXPECT_FALSE(findObject("Console"));
    game.tapWhenReady("Button_exit");
    ASSERT_TRUE(game.runUntil([] { return activeScene().index == 7; }));
    pressOnToLobby(game);

    // Goes from level 7 with 10,000 in the save back to level 1 with nothing.
    useConsole("Reset");
    pressOnToLobby(game);
    EXPECT_EQ(activeScene().index, 1);
    EXPECT_EQ(level().Money, 0);
}

TEST_F(DeveloperTest, TheAimSliderRunsAroundTheLevelsOwnSpeed) {
    develop(2);
    // Read before the slider is touched, as the drag overwrites it.
    const float usual = rig().cameraSpeed;
    useConsole("sensa");
    const Vec2 middle = *findTapTarget("sensa").point;
    // Drags level to the right edge of the screen. The slider starts at the level's usual speed,
    // and its far end stands for twice that.
    game.drag(middle, {1, middle.y});
    EXPECT_EQ(textOf("sensa/value"), "0.10");
    EXPECT_FLOAT_EQ(rig().cameraSpeed, 2 * usual);
}

TEST_F(DeveloperTest, TheNotificationToolSchedulesWhatWasChosen) {
    develop(2);
    game.tap("NotificationTool/Open");
    // Nothing has been typed yet, so the delay cannot be read and the error shows the fallback of
    // -1.
    game.tapWhenReady("Schedule");
    EXPECT_TRUE(showsText("Время=-1"));
    game.tapWhenReady("Error/Close");

    for (const auto& [field, text] :
         {std::pair{"TitleField", "Howdy"}, {"TextField", "Ride on"}, {"DelayField", "4 0"}}) {
        game.tapWhenReady(field);
        game.type(text);
    }
    // Elsewhere this key wins the level. While the form is in use it must not, or typing a delay
    // could end the game.
    game.pressKey("4");
    EXPECT_FALSE(level().LevelWIN);
    game.tap("DropdownBig");
    game.tapWhenReady("big_2");
    game.tapWhenReady("Schedule");
    const Json scheduled = readJsonObject(folder.path() / "notifications.json")["scheduled"].back();
    EXPECT_EQ(scheduled["title"], "Howdy");
    // The small icon was never chosen, so this is the form's default.
    EXPECT_EQ(scheduled["smallIcon"], "small_1");
    EXPECT_EQ(scheduled["largeIcon"], "big_2");
    // The typed "4 0" loses its space and becomes 40 seconds from the calendar's present time; one
    // second is allowed for ticks in between.
    EXPECT_NEAR(DateTime::parse(scheduled["fireTime"].get<std::string>())->secondsSince(calendar().now()), 40, 1);
}

TEST(DelayText, IsReadOutOfWhatWasTyped) {
    // Characters other than digits are skipped, and a leading minus is kept. Ten nines pass the
    // length check but exceed 2,147,483,647, while eleven digits are refused for their length. A
    // failure gives -1, which could also be typed, so the message is what tells them apart.
    const std::tuple<const char*, int, const char*> cases[]{{"1 2", 12, ""},
                                                            {"-5", -5, ""},
                                                            {" ", -1, "Input string is null or empty"},
                                                            {".", -1, "No numeric characters found"},
                                                            {"-x", -1, "Only minus sign without numbers"},
                                                            {"9999999999", -1, "Unknown format error"},
                                                            {"12345678901", -1, "Number is too long for int32"}};
    for (const auto& [typed, value, error] : cases) {
        const auto result = DevNotification::TryParseWithDetails(typed);
        EXPECT_EQ(result.Value, value) << typed;
        EXPECT_EQ(result.ErrorMessage, error) << typed;
    }
}

} // namespace
} // namespace dustmark
