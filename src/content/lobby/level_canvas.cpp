/*
 * Puts together the canvas of a level and registers the templates that are later asked for by
 * path. The canvas gets its main component first, then the registry of windows that are built on
 * demand, and then the parts that stand on it, many of which depend on the controller's game type.
 * Parts pass references to each other through the main component, so the order of the calls
 * matters.
 */
#include "content/lobby/level_canvas.h"

#include "content/kit/widgets/flights.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/developer/developer_windows.h"
#include "content/lobby/footer/footer.h"
#include "content/lobby/offers/offers.h"
#include "content/lobby/shop/shop_windows.h"
#include "content/lobby/store/store.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"
#include "game/core/biom_setting.h"
#include "game/core/hp_level_system.h"
#include "game/core/layers.h"
#include "game/ui/behaviours/lettering_aids.h"
#include "game/ui/prefab_windows_ui_conteyner.h"

namespace dustmark {
namespace {

template <class Row>
void readTuning(std::string_view path, std::vector<Row>& rows) {
    // The type of the row chooses how the file is read, so a row needs its stored type described.
    readJsonAsset(path, typeOf<std::vector<Row>>(), &rows);
}

/// For the outlined letters of headings and buttons.
void addFontCache(Object& canvas) {
    auto& cache = canvas.add<FontCache>();
    // Two styles, each without and with an outline, make four entries.
    for (const kit::TextStyle style : {kit::TextStyle::Heading, kit::TextStyle::Label})
        for (const float outline : {0.f, kit::outlineShare})
            cache.fonts.push_back({kit::fontSizeOf(style), outline});
}

// A window made on demand comes after the canvas has had its layer set, so it sets its own, once
// `build` has added all of its children. A builder that is registered without this wrapper has to
// see to its layer itself.
Template windowOf(std::string name, void (*build)(Object&)) {
    return {std::move(name), [build](Object& window) {
                build(window);
                window.setLayerOfTree(layers::UI);
            }};
}

void addWindowRegistry(Object& canvas) {
    using enum PrefabWindowsUiConteyner::PrefabTypeEnym;
    canvas.add<PrefabWindowsUiConteyner>().Prefabs = {
        {SHOP, {"HeroShop", lobby::buildHeroShop}},
        {FILLBOX, {"RewardBox", lobby::buildRewardBox}},
        {FOOTER_BTN, windowOf("Footer", lobby::buildFooter)},
        {INAPP_SHOP, windowOf("InAppShop", lobby::buildInAppShop)},
        {INAPP_CLAIM_WINDOWS, windowOf("PackClaim", lobby::buildClaimWindow)},
        {CHALANGE, windowOf("Challenges", lobby::buildChallengesWindow)},
        {CHALANGE_POPUP, windowOf("ChallengeOffer", lobby::buildChallengeOffer)},
        {BONUS_LVL_SMALL_WINDOWS_POPUP, windowOf("BonusProgress", lobby::buildBonusProgress)},
        {BONUS_LVL_MAIN_WINDOWS_POPAP, windowOf("BonusAnnouncement", lobby::buildBonusAnnouncement)},
        {DEVMENU, windowOf("Console", lobby::buildDeveloperConsole)},
        {DEVMENUNOTYFY, windowOf("NotificationTool", lobby::buildNotificationTool)},
    };
}

} // namespace

Object& addLevelCanvas(Object& scene, GameController& controller, int levelNumber) {
    Object& root = kit::canvas(scene, "Canvas");
    auto& canvas = root.add<MainUI>();
    addFontCache(root);
    addWindowRegistry(root);

    lobby::addScope(canvas, scene);
    lobby::addReticles(canvas, controller.gameType);
    lobby::addHud(canvas, controller.gameType);
    lobby::addLoot(root, scene, controller);
    lobby::addFireButton(canvas, controller.gameType);
    lobby::addLobbyOverlay(canvas, scene, controller);
    lobby::addUpgradeButtons(canvas);
    lobby::addVictoryWindow(canvas, controller.gameType, levelNumber);
    lobby::addUpgradeWindow(canvas, scene);
    lobby::addDefeatWindows(canvas, controller.gameType);
    // Needs `winWindows` to be set and to hold its victory component, so it stays after the
    // victory window.
    lobby::addCounters(canvas);
    lobby::addNoAdsPanel(canvas);
    lobby::addStoreServices(scene);
    canvas.particlesFx = kit::flights(root);
    // Reaches just the objects that exist by now, so parts of the canvas are added above this
    // line.
    root.setLayerOfTree(layers::UI);
    return root;
}

// Registering only stores the builders under their paths. The tuning files of the last two are
// read when a builder runs, so an error in one shows up then and not here.
void registerLobbyTemplates() {
    lobby::registerSmallWindows();
    lobby::registerEnemyArrow();
    lobby::registerEarlierShopScene();
    lobby::registerLootCards();
    kit::registerFlyingIcons();
    registerTemplate("prebaf/BiomSetting/BiomSetting",
                     [](Object& root) { readTuning("tuning/biomes.json", root.add<BiomSetting>()._settingBioms); });
    registerTemplate("prebaf/HPSystem/HpLevelSystem", [](Object& root) {
        readTuning("tuning/enemy_health.json", root.add<HpLevelSystemSetting>().AllSettingSystem);
    });
}

} // namespace dustmark
