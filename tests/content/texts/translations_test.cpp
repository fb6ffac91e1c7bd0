/*
 * Builds everything in the game that carries text and reports each fixed text that the translation
 * table lacks. Building is enough to find them: the kit notes a text that it can't translate, and
 * the test reads those notes at the end. Texts kept in tuning data aren't reached that way and are
 * handed to the kit one by one. A second test checks that captions for different places stay
 * different once translated.
 */
#include "content/kit/widgets/wording.h"
#include "engine/ui/controls.h"
#include "game/core/hero_tuning.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/leader_board.h"
#include "game/leaderboard/league_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

class TranslationsTest : public LevelTest {
protected:
    /// Under an inactive parent a builder runs, and nothing that it makes wakes.
    static void buildEverything() {
        // The shelf is switched off before anything is put on it. In the other order, the first
        // things built would wake up and start to act.
        Object& shelf = createObject("Shelf");
        shelf.setActive(false);
        for (const std::string& path : templatePaths())
            instantiate(loadTemplate(path), shelf);
        for (const auto& window : canvas().object().get<PrefabWindowsUiConteyner>().Prefabs)
            instantiate(window.Prefab, shelf);
        // The template of a row is known only to the leaderboard inside the canvas, so the canvas
        // has to be built first.
        Object& league = instantiate(LeagueController::Instance->LeaderboardCanvasPrefab, shelf);
        instantiate(league.getInChildren<LeaderBoard>().rowTemplate, shelf);
        // A scene is built like any template, under its own name, and destroyed before the next,
        // so that no two of them stand at once.
        for (const SceneInfo& scene : registeredScenes())
            destroyNow(instantiate({scene.name, scene.builder}, shelf));
        destroyNow(shelf);
    }
};

TEST_F(TranslationsTest, TheTableHasEveryFixedText) {
    // The canvas, the league's controller and the save that are used from here on belong to a
    // running level.
    enterLevel(1);
    buildEverything();
    for (const HeroSkinData& skin : level().GetSave().HeroSkinsData) {
        const ScriptableHeroSkinParams& tuning = StaticSetting::GetHeroDataScriptable(skin.Id);
        // Called for the note it leaves when the text is missing; the translation itself isn't
        // needed.
        kit::translated(tuning.HeroName);
        for (const PerkData& perk : tuning.Perks)
            for (const std::string& text : {perk.Name, perk.Desctiption})
                kit::translated(text);
    }
    for (const std::string& text : kit::untranslatedTexts())
        ADD_FAILURE() << "assets/json/LocalisationNoAds.json lacks \"" << text << '"';
}

TEST_F(TranslationsTest, TextsThatNameDifferentPlacesDifferInEveryLanguage) {
    // The hero's shop, under the lobby's button, and the store of money packs, under the footer's tab.
    constexpr std::pair<const char*, const char*> places[]{{"SHOP", "STORE"}};
    const auto& table = LocalisationNoAds::LocalisationConfigNoAds();
    for (const char* language : {"en-en", "ru-ru", "de-de", "es-es", "pt-pt", "fr-fr", "pt-br"})
        for (const auto& [one, other] : places) {
            // Stops at a missing row, before the lines below would go through its null pointer.
            ASSERT_TRUE(table.find(one) && table.find(other));
            EXPECT_NE(table.find(one)->in(language), table.find(other)->in(language)) << language << ": " << one;
        }
}

} // namespace
} // namespace dustmark
