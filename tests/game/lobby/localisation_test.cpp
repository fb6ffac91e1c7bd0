/*
 * Checks which language and which word form the game shows, both through texts in the scene and by
 * direct calls to the translation table. The current language is a code kept in the preferences,
 * which the tests overwrite to switch it. A text picks up the new code when it is next shown or
 * given a new key, and a code without a translation falls back to English.
 */
#include "engine/storage/preferences.h"
#include "game/lobby/lobby_fixture.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/localisation/localization_text.h"

#include <set>

namespace dustmark {
namespace {

using LocalisationTest = ArrivalTest;

TEST_F(LocalisationTest, TheLanguageOfTheConsentScreenIsTheGames) {
    // Set before the launch, since the game takes its language over on the way through the consent
    // screen.
    serviceSettings().language = "ru-ru";
    arriveAt(11);
    game.run(1);
    EXPECT_TRUE(showsText("ПОПРОБОВАТЬ") && showsText("ПЕРЕСТРЕЛКА"));
    game.tap("ChallengeOffer/Panel/Later");
    game.run(1.5f);
    game.tap("Tab_challenges");
    game.run(0.5f);
    EXPECT_EQ(textOf("Contract_text_mesh"), "КОНТРАКТ 11");
    EXPECT_EQ(textOf("Slot_shooter/LvlDescription"), "ПЕРЕСТРЕЛКА #1");
}

TEST_F(LocalisationTest, ATextIsLookedUpByTheExactCodeEachTimeItIsShown) {
    enterLevel(1);
    Object& hint = getObject("Helper/Text");
    const std::pair<const char*, const char*> cases[]{{"pt-br", "SEGURE PARA MIRAR"},
                                                      {"PT-BR", "HOLD TO AIM"},
                                                      {"de-de", "HALTEN ZUM ZIELEN"},
                                                      {"ja-jp", "HOLD TO AIM"}};
    for (const auto& [code, words] : cases) {
        preferences().setString("system_language", code);
        // Hiding and showing again triggers a new lookup; the changed preference alone would leave
        // the old words standing. "PT-BR" gets English because the comparison minds the case.
        hint.setActive(false);
        hint.setActive(true);
        EXPECT_EQ(hint.get<ui::Text>().text, words) << code;
    }

    auto& follower = hint.get<LocalizationText>();
    // The key is a row's id, not its English text: it is spelt with a dotless i and must be
    // matched as it stands. The language is still "ja-jp" here, hence the English fallback.
    follower.localizationSwich("Start thıs contract over?");
    EXPECT_EQ(hint.get<ui::Text>().text, "Start this contract over?");
    follower.SetDebugLocal("fr-fr");
    EXPECT_EQ(hint.get<ui::Text>().text, "Recommencer ce contrat ?");
    // An unknown id empties the text, so the previous sentence does not linger.
    follower.localizationSwich("no such row");
    EXPECT_EQ(hint.get<ui::Text>().text, "");
}

TEST_F(LocalisationTest, AWordAfterACountTakesTheFormOfThatNumberInEachLanguage) {
    enterLevel(1);
    // Russian goes by the last digit except in the teens: 21 takes the form of 1 and 24 that of 3,
    // but 11, 12 and 111 take that of 5. At 0, French uses the singular and Portuguese the plural.
    const std::tuple<const char*, int, const char*> cases[]{
        {"en-en", 1, "mission"}, {"en-en", 0, "missions"}, {"en-en", 2, "missions"},  {"fr-fr", 0, "mission"},
        {"pt-br", 1, "missão"},  {"pt-pt", 0, "missões"},  {"de-de", 3, "Missionen"}, {"ru-ru", 1, "миссия"},
        {"ru-ru", 3, "миссии"},  {"ru-ru", 5, "миссий"},   {"ru-ru", 11, "миссий"},   {"ru-ru", 12, "миссий"},
        {"ru-ru", 21, "миссия"}, {"ru-ru", 24, "миссии"},  {"ru-ru", 111, "миссий"}};
    for (const auto& [code, count, word] : cases) {
        preferences().setString("system_language", code);
        EXPECT_EQ(LocalisationNoAds::translateCounted("missions", count), word) << code << ' ' << count;
    }
    // A text of one form serves every number.
    preferences().setString("system_language", "ru-ru");
    EXPECT_EQ(LocalisationNoAds::translateCounted("MISSION", 3), "МИССИЯ");
}

TEST_F(LocalisationTest, EveryRowIsUniqueAndComplete) {
    std::set<std::string> ids;
    for (const auto& row : LocalisationNoAds::LocalisationConfigNoAds().localisationConfigRow) {
        // The insertion reports false for an id that is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
        for (const char* code : {"en-en", "ru-ru", "de-de", "es-es", "pt-pt", "fr-fr", "pt-br"})
            EXPECT_NE(row.in(code), "") << row.ID << " in " << code;
    }
}

} // namespace
} // namespace dustmark
