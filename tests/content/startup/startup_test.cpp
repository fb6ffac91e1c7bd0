/*
 * Plays the start of the game from the first screen into a level's scene, and checks what the
 * player sees and what stays on disk. The tests drive the game with taps and stretches of game
 * time, then read the active scene, the save, the preferences and the files of the fixture's
 * folder. Whatever a launch is to find, such as a staged file, a service's language or a remote
 * value, is set up before the game runs. A relaunch within a test keeps the folder, which shows
 * what one launch hands on to the next.
 */
#include "engine/storage/commit.h"
#include "engine/storage/preferences.h"
#include "game/core/fade_load_screen.h"
#include "game/core/save.h"
#include "game/services/ab_config.h"
#include "platform/consent.h"
#include "platform/local/screens.h"
#include "platform/service_settings.h"
#include "playtest/commands.h"
#include "playtest/widgets.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using enum ABConfigKeys;

class Startup : public GameTest {
protected:
    // Runs the game until that scene is the active one, and tells whether it came before runUntil
    // gave up. Tests assert it, since what they read afterwards belongs to the new scene.
    bool reaches(int scene) {
        return game.runUntil([scene] { return activeScene().index == scene; });
    }
};

TEST_F(Startup, AsksForConsentOnceAndGoesOnToTheSavedLevel) {
    // Three seconds without a tap: the game has to stay in scene 0 and send no event before the
    // player has agreed.
    game.run(3);
    EXPECT_EQ(activeScene().index, 0);
    EXPECT_THAT(game.takeEvents(), testing::IsEmpty());
    game.tap("Language");
    game.tapWhenReady("Deutsch");
    game.tapWhenReady("Consent/Continue");
    // Taken after the tap, so that neither the three idle seconds nor the choice of a language
    // counts towards the 0.55 s.
    const double consented = game.seconds();
    ASSERT_TRUE(reaches(1));
    EXPECT_NEAR(game.seconds() - consented, 0.55, 0.05);
    EXPECT_TRUE(readSave().setGDPR);

    // No tap follows this relaunch. Scene 1 can be reached only if the consent was read back from
    // the first launch.
    game.relaunch();
    ASSERT_TRUE(reaches(1));
    EXPECT_EQ(preferences().getString("system_language"), "de-de");
    // The screen can still be called up after consent was given, and its button has to become
    // tappable again.
    services::consent().showPrivacySettings();
    game.tapWhenReady("Consent/Continue");
}

TEST_F(Startup, EveryTextOfTheFirstScreenTurnsToTheLanguagePickedFromItsList) {
    // Keyed by path, so that comparing two maps also finds a widget that is there in only one of
    // them, such as an entry of a list left open.
    const auto shownTexts = [] {
        std::map<std::string, std::string> texts;
        for (const Widget& widget : visibleWidgets())
            texts[widget.path] = widget.text;
        return texts;
    };
    // Brings up the first screen as a new player gets it in that language. The folder is emptied
    // after the relaunch, so that files written by the launch just ended go too; a consent left
    // there would skip the screen and the wait for its button would fail.
    const auto afresh = [&](const std::string& language) {
        if (game.launched())
            game.relaunch();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry);
        serviceSettings().language = language;
        EXPECT_TRUE(game.runUntil([] { return canTap("Consent/Continue"); }));
    };
    for (const ConsentScreen::Language& language : ConsentScreen::languages | std::views::drop(1)) {
        afresh(language.code);
        // The screen that opened in the language by itself is the measure for the one that is
        // switched to it from en-us.
        const auto openedIn = shownTexts();
        afresh("en-us");
        game.tap("Consent/Language");
        game.tapWhenReady(std::string{"Content/"} + language.name);
        // Gives the list time to close, as its entries would otherwise count among the texts.
        game.run(0.5f);
        EXPECT_EQ(shownTexts(), openedIn) << language.name;
    }
}

TEST_F(Startup, GoesOnWithTheDefaultsWhenRemoteConfigurationIsSilent) {
    stageFile(folder.path() / "services.json", R"({"remoteAnswers": false})");
    game.tapWhenReady("Consent/Continue");
    ASSERT_TRUE(reaches(1));
    // Counted from the start of the launch, the wait for the button included: scene 1 has to come
    // between 2.0 and 2.2 s, though no remote answer ever does.
    EXPECT_NEAR(game.seconds(), 2.1, 0.1);
    EXPECT_EQ(ABConfig::Instance->LoadingResult(), ABConfig::LoadingResultType::DefaultsSet);
    EXPECT_FALSE(ABConfig::GetBool(death_match_on));
    EXPECT_EQ(ABConfig::GetFloat(pit_boss_growth_rate), 0.56f);
}

TEST_F(Startup, RemoteValuesFallBackOneByOne) {
    serviceSettings().remote.insert({{"interstitial_timer", "7,5"}, {"first_interstitial_level", "4294967305"}});
    // Read before the game has run, this is the value from before the fetch; half a second later
    // the fetched one has replaced it.
    EXPECT_FALSE(ABConfig::GetBool(death_match_on));
    game.run(0.5f);
    EXPECT_TRUE(ABConfig::GetBool(death_match_on));
    // "7,5" has a comma where a number needs a point, so this one value falls back to 20 while the
    // others stay as fetched.
    EXPECT_EQ(ABConfig::GetFloat(interstitial_timer), 20);
    // 4294967305 is 2^32 + 9, and what remains of it in 32 bits is 9.
    EXPECT_EQ(ABConfig::GetInt(first_interstitial_level), 9);
    EXPECT_EQ(ABConfig::GetFloat(first_interstitial_level), 3); // it is cached as a whole number
    EXPECT_THAT(game.takeLog(), testing::Contains(testing::StartsWith("AB GetFloat error:")));

    // A later holder takes no part, and a late subscriber hears the result at once.
    ABConfig& first = *ABConfig::Instance;
    createObject("Another").add<ABConfig>();
    EXPECT_EQ(ABConfig::Instance.peek(), &first);
    std::optional<ABConfig::LoadingResultType> heard;
    // No frame runs between this call and the check, so the callback has to be called from within
    // the subscription itself.
    first.SubscribeToLoadingCompleted(first, [&](ABConfig::LoadingResultType result) { heard = result; });
    EXPECT_EQ(heard, ABConfig::LoadingResultType::FetchedAndActivated);
}

TEST_F(Startup, EachLaunchLeavesThreeReminders) {
    game.run(7);
    // One day in seconds. The second launch thus falls on another date, and reminders left over
    // from the first would show up as additional days.
    calendar().advance(86'400);
    game.relaunch();
    game.run(7);
    std::vector<std::string> days;
    // Kept in a variable of its own, as a loop straight over the expression would walk through a
    // temporary that is already gone.
    const Json reminders = readJsonObject(folder.path() / "notifications.json")["scheduled"];
    for (const Json& reminder : reminders)
        days.push_back(reminder["fireTime"].get<std::string>().substr(0, 10));
    EXPECT_THAT(days, testing::UnorderedElementsAre("2026-12-30", "2027-01-03", "2027-01-10"));
}

TEST_F(Startup, TheFadeCarriesAStoppedGameIntoTheNextScene) {
    registerScene(500, "elsewhere", [](Object&) {});
    game.run(0.5f);
    // With game time stopped, the fade can get to the next scene only if it runs on real time.
    time().scale = 0;
    preferences().setString("levelStart", "true");
    const Ref<FadeLoadScreen> fade = FadeLoadScreen::create();
    fade->LoadNewScrene("elsewhere");
    ASSERT_TRUE(reaches(500));
    // The fade outlives the change of scene, since it still has to uncover the new one, and then
    // removes itself within the limit of 1 given below.
    EXPECT_TRUE(fade);
    EXPECT_EQ(preferences().getString("levelStart"), "false");
    EXPECT_TRUE(game.runUntil([&] { return !fade; }, 1));
}

TEST_F(Startup, AnEscapeFadeRemovesItselfAtItsLastEvent) {
    const Ref<FadeEscape> fade = createObject("Fade").add<FadeEscape>();
    fade->FadeBlack();
    game.tick();
    ASSERT_TRUE(fade);
    // Until this call the object stays, even with the fade under way; the tick after it is when
    // the object has to be gone.
    fade->Delete();
    game.tick();
    EXPECT_FALSE(findObject("Fade"));
}

TEST_F(Startup, PlaytestPreparesAndReadsTheData) {
    // Nothing has been saved yet, so the main save reads as null rather than as one filled with
    // defaults.
    EXPECT_TRUE(execute(game, "save")["main"].is_null());
    for (const char* line :
         {"set currLevel 76", R"(set Cards {"_pink": 4})", R"(service language "ru-ru")", "clock 60"})
        EXPECT_EQ(execute(game, line)["ok"], true) << line;
    // One refusal for each kind of mistake: an unknown field, a value of the wrong type, broken
    // JSON, a value that the service doesn't take, and an unknown service.
    for (const char* line : {"set monee 1", "set money true", "set money {", R"(service ads "some")", "service x 1"})
        EXPECT_EQ(execute(game, line)["ok"], false) << line;

    game.tapWhenReady("Consent/Continue");
    ASSERT_TRUE(reaches(31));
    // The same kind of command was accepted before the launch. Once the game runs, the data is no
    // longer open to it.
    EXPECT_EQ(execute(game, "set money 1")["ok"], false);
    const auto saves = execute(game, "save");
    EXPECT_EQ(saves["main"]["Cards"]["_pink"], 4);
    EXPECT_EQ(saves["prefs"]["system_language"], "ru-ru");
    // Reading the events also takes them away, so the second call finds none.
    EXPECT_EQ(execute(game, "events")["events"][0]["name"], "activate_app");
    EXPECT_TRUE(execute(game, "events")["events"].empty());
}

} // namespace
} // namespace dustmark
