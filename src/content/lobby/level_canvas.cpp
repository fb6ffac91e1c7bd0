#include "content/lobby/level_canvas.h"

#include "content/kit/widgets/flights.h"
#include "content/lobby/canvas_parts.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"
#include "game/core/biom_setting.h"
#include "game/core/hp_level_system.h"
#include "game/core/layers.h"
#include "game/ui/prefab_windows_ui_conteyner.h"

namespace dustmark {
namespace {

template <class Row>
void readTuning(std::string_view path, std::vector<Row>& rows) {
    readJsonAsset(path, typeOf<std::vector<Row>>(), &rows);
}

void addWindowRegistry(Object& canvas) {
    canvas.add<PrefabWindowsUiConteyner>();
}

} // namespace

Object& addLevelCanvas(Object& scene, GameController& controller) {
    Object& root = kit::canvas(scene, "Canvas");
    auto& canvas = root.add<MainUI>();
    addWindowRegistry(root);

    lobby::addScope(canvas, scene);
    lobby::addReticles(canvas, controller.gameType);
    lobby::addHud(canvas, controller.gameType);
    lobby::addLoot(root, scene, controller);
    lobby::addFireButton(canvas, controller.gameType);
    lobby::addLobbyOverlay(canvas, scene, controller);
    lobby::addVictoryWindow(canvas, controller.gameType);
    lobby::addDefeatWindows(canvas);
    lobby::addCounters(canvas);
    canvas.particlesFx = kit::flights(root);
    root.setLayerOfTree(layers::UI);
    return root;
}

void registerLobbyTemplates() {
    lobby::registerSmallWindows();
    lobby::registerEnemyArrow();
    lobby::registerLootCards();
    kit::registerFlyingIcons();
    registerTemplate("prebaf/BiomSetting/BiomSetting",
                     [](Object& root) { readTuning("tuning/biomes.json", root.add<BiomSetting>().settingBioms); });
    registerTemplate("prebaf/HPSystem/HpLevelSystem", [](Object& root) {
        readTuning("tuning/enemy_health.json", root.add<HpLevelSystemSetting>().AllSettingSystem);
    });
}

} // namespace dustmark
