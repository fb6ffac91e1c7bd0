/*
 * Collects the asset paths that the rules quote and the ones that the skin and rifle tuning hold,
 * and asks the engine for each of them. The first test reads the source text itself:
 * quotedInTheRules cuts the paths out, pathsIn completes the unfinished ones from the table of
 * endings, and the test loads or finds the results. The second test walks the tuning by id and
 * needs no source text.
 */
#include "engine/audio/sound.h"
#include "engine/base/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/core/hero_tuning.h"
#include "game/core/rifles_templates.h"
#include "game/core/save.h"
#include "support/game_fixture.h"

#include <fstream>
#include <map>
#include <set>

// The rules ask for templates, sounds and pictures by path, and some of them only once in a long while.
namespace dustmark {
namespace {

using ResourcePaths = GameTest;

/// The paths that the rules finish at run time, and every ending that they can give them.
const std::map<std::string, std::vector<std::string>> endings{
    {"prebaf/Loot_particles/Canvas money particle card_", {"blue", "yellow", "pink"}},
    {"prebaf/Loot_particles/Res_heroCard_snip_", {"blue", "yellow", "pink"}},
    {"prebaf/UI/ImageParticle_", {"Cash", "Gold", "CharCard1", "CharCard2", "CharCard3", "CharCardAll"}},
    {"sound/Arcade_sounds/Chop_", {"1", "2", "3"}},
    {"sound/Arcade_sounds/Stone_", {"1", "2", "3"}},
    {"sound/Arcade_sounds/footstep_grass_run_0", {"1", "2", "3"}},
    {"sound/Enemy_pistol/Enemy_revolver_", {"1", "2"}},
    {"sound/Enemy_riffle/Enemy_rifle_", {"1", "2"}},
    {"sound/Explosions/explosion-", {"1", "2", "3"}},
    {"sound/Impact_hero/bullet_impact_body_flesh_", {"1", "2", "3"}},
    {"sound/Impact_walls/bullet_impact_", {"1", "2", "3", "4"}},
};

/// Every quoted text in src/game that begins with the folder, up to its first placeholder.
std::set<std::string> quotedInTheRules(const std::string& folder) {
    // The sources are found from the asset folder: canonical resolves the dot and any links, and
    // src/game must lie beside that folder when the test runs. A folder that is not there makes
    // canonical or the iterator throw.
    const auto rules = std::filesystem::canonical(assetPath(".")).parent_path() / "src/game";
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rules)) {
        std::ifstream file(entry.path());
        // Reading up to each quotation mark, across line ends, yields the text between quotes as
        // pieces of its own. From load("sound/a_{}") come three pieces, and only the middle one
        // starts with the folder; it is kept as sound/a_. Without a brace, find gives npos and the
        // whole text stays. Directories are skipped before anything is read.
        for (std::string text; entry.is_regular_file() && std::getline(file, text, '"');)
            if (text.starts_with(folder))
                texts.insert(text.substr(0, text.find('{')));
    }
    return texts;
}

std::vector<std::string> pathsIn(const std::string& folder) {
    std::vector<std::string> paths;
    // The lookup needs the exact text before the placeholder: "sound/Arcade_sounds/Chop_" becomes
    // Chop_1, Chop_2 and Chop_3. A text without an entry counts as a whole path, so a new path
    // finished at run time needs its endings in the table.
    for (const std::string& text : quotedInTheRules(folder))
        for (const std::string& ending : endings.contains(text) ? endings.at(text) : std::vector<std::string>{""})
            paths.push_back(text + ending);
    // An empty list would let the loops of the callers pass without checking anything.
    EXPECT_THAT(paths, testing::Not(testing::IsEmpty())) << folder;
    return paths;
}

TEST_F(ResourcePaths, ThoseInTheRulesExist) {
    game.tick();
    for (const std::string& path : pathsIn("prebaf/"))
        EXPECT_NO_THROW(loadTemplate(path)) << path;
    for (const std::string& path : pathsIn("sound/"))
        EXPECT_TRUE(findSound(path)) << path;
}

TEST_F(ResourcePaths, ThoseInTheTuningExist) {
    game.load("1");
    // Ids start at 1 and include the count itself, so raising the count in Save brings the new
    // skin under test.
    for (int id = 1; id <= Save::skinCount; ++id) {
        const auto& skin = ScriptableHeroSkinParams::load(id);
        EXPECT_NO_THROW(loadTemplate(skin.Hat)) << skin.Hat;
        for (const std::string& picture : {skin.Icon, skin.BackColor, skin.SmallCard, skin.TextureHero})
            EXPECT_TRUE(findPicture(picture)) << picture;
        for (const PerkData& perk : skin.Perks)
            EXPECT_TRUE(findPicture(perk.Icon)) << perk.Icon;
    }
    for (int id = 1; id <= Save::rifleCount; ++id) {
        const auto& rifle = ScriptableHeroRiffleParams::load(id);
        const auto& handling = RiflesTemplates::Instance->Rifles().at(id);
        EXPECT_TRUE(findPicture(rifle.Icon)) << rifle.Icon;
        EXPECT_NO_THROW(loadTemplate(rifle.Gun)) << rifle.Gun;
        EXPECT_NO_THROW(loadTemplate(handling.weaponPrefab)) << handling.weaponPrefab;
        // A rifle names only a recoil type; the template for it is kept in a separate table, where
        // it can be missing although the rifle's own paths are right.
        EXPECT_TRUE(RecoilTemplates::Instance->GetTemplateByType(handling.recoilType)) << handling.name;
    }
}

} // namespace
} // namespace dustmark
