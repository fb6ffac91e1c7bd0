/*
 * Builds a level's scene from its file and registers the scenes that do so. buildLevel reads the
 * file in one pass, and its order carries dependencies: the place gives the named spots that later
 * entries refer to, the rig sets up the hero whose position a grenadier needs, and navigation
 * comes after all that may widen the walked area. The builders share the controller and the Stage.
 * registerLevels only stores the functions; a file is read when its scene is built.
 */
#include "content/sniper/level_scene.h"

#include "content/kit/effects/effects.h"
#include "content/kit/figures/wardrobe.h"
#include "content/kit/sounds/sounds.h"
#include "content/lobby/level_canvas.h"
#include "content/sniper/combat_templates.h"
#include "content/sniper/kinds.h"
#include "content/sniper/props.h"
#include "content/sniper/special_bandits.h"
#include "content/sniper/waves.h"
#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/controls.h"
#include "game/combat/enemy_hide_manager.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/core/linking_prefab.h"
#include "game/core/mesh_conteiner.h"
#include "game/core/rifles_templates.h"
#include "game/core/static_setting.h"
#include "game/core/time_to_play_all_time_inner.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"

namespace dustmark::sniper {
namespace {

GameController& addController(Object& scene, Entry& level) {
    auto& controller = scene.addChild("GameController").add<GameController>();
    controller.sheadShotEff = kit::addEffect(scene, "HeadShotEffect", kit::Effect::HeadShot).object();
    controller.CritEffect = kit::addEffect(scene, "CritEffect", kit::Effect::Critical).object();
    controller.waitToLose = 2;
    level.read("timeToDamage", controller.timeToDamage);
    level.read("enemyHealth", controller.maxHPEnemy);
    level.read("bossHealth", controller.BossMaxHPEnemy);
    level.read("heroHealth", controller.maxHPHero);
    level.read("heroDamage", controller.damageHero);
    return controller;
}

// Most services share one object. Those that may destroy theirs get one each, or they would take
// the others along.
void addServices(Object& scene) {
    Object& services = scene.addChild("Services");
    services.add<MaxAds>();
    services.add<RiflesTemplates>();
    services.add<RecoilTemplates>();
    services.add<TimeToPlayAllTimeInner>();
    services.add<LinkingPrefab>().PrefabMoneyEffect = {
        "MoneyEffect", [](Object& root) { kit::effect(root, kit::Effect::CoinSparkle); }};
    kit::stockWardrobe(services.add<MeshConteiner>());

    // These two may destroy their object.
    scene.addChild("TimerForAds").add<TimerForAds>();
    scene.addChild("InputSource").add<ui::InputSource>();
    kit::soundControll(scene);
    kit::soundBack(scene);
}

void addCorpseRemover(Object& scene, Entry& level) {
    using enum EnemyHideManager::HideEnemyTypes;
    auto& remover = scene.addChild("EnemyHideManager").add<EnemyHideManager>();
    level.read("corpses", remover.hideEnemyType, {{"sink", Fall}, {"shrink", Scale}, {"stay", None}});
}

kit::Place readPlace(Entry& level) {
    kit::Place place = kit::loadPlace(level.require<std::string>("place"));
    if (level.has("pieces"))
        std::ranges::move(kit::readPieces(level.raw("pieces"), "pieces"), std::back_inserter(place.pieces));
    return place;
}

/// Only the ground that is walked on is baked, with room to go round what stands in the way.
void addNavigation(const Stage& stage) {
    // Walked ground from x = -10 to 10 is baked from -14 to 14; upwards and downwards 2.5 are
    // added.
    constexpr Vec3 margin{4.f, 2.5f, 4.f};
    if (stage.walked.empty())
        return;
    auto& surface = stage.scene.addChild("Navigation").add<NavSurface>();
    surface.area = {stage.walked.min - margin, stage.walked.max + margin};
    surface.layers = layerBit(layers::Default);
    surface.agentRadius = 0.25f;
    surface.bakeOnStart = true;
}

void addFigure(Stage& stage, Entry& entry) {
    Object& figure = entry.choose("kind", figureKinds())(stage, entry);
    // The id is entered after the figure is built, so while a builder runs the table holds just
    // figures listed before its own. emplace leaves a taken id alone and reports it, which ends in
    // the error.
    if (entry.has("id") && !stage.figuresById.emplace(entry.require<std::string>("id"), figure).second)
        fail("another figure has this id");
}

/// The build index of a first-person level that only the developer console loads.
constexpr int gunLevel = 76;

void registerLevel(int level, std::string name) {
    // The number is captured by value because the function runs later. Level 2 reads
    // "levels/02.json", level 76 "levels/76.json".
    registerScene(level, std::move(name), [level](Object& scene) {
        const std::string file = fmt::format("levels/{:02}.json", level);
        buildLevel(scene, file, readAsset(file));
    });
}

} // namespace

void buildLevel(Object& scene, std::string_view source, std::string_view text) {
    // Still empty when reading begins. The entries refer to this very object, so filling it below
    // is enough for them to find the spots.
    kit::Spots spots;
    Entry::readFile(source, text, spots, [&](Entry& level) {
        // The text is not used, but fetching it makes it obligatory and keeps it from being an
        // unknown key.
        level.require<std::string>("about");
        GameController& controller = addController(scene, level);
        addServices(scene);
        addCorpseRemover(scene, level);
        const kit::Place place = readPlace(level);
        spots = kit::buildPlace(scene, place);

        Object& stuff = scene.addChild("Level_stuff");
        // Builders look this child up by name, so it has to exist before the first of them runs.
        stuff.addChild("points");
        Stage stage{scene, controller, *place.climate, stuff, stuff.addChild("human")};
        const auto addRig = level.choose("type", rigKinds());
        level.within("hero", [&](Entry& hero) { addRig(stage, hero); });
        level.forEach("figures", [&](Entry& figure) { addFigure(stage, figure); });
        level.forEach("props", [&](Entry& prop) { prop.choose("kind", propKinds())(stage, prop); });
        addWaves(stage, level);
        addNavigation(stage);
        // The level's number comes from the digits in the source's name, 2 for "levels/02.json",
        // and is 0 if none can be read.
        addLevelCanvas(scene, controller, parseInt(digitsOf(source)).value_or(0));
    });
}

void registerLevels() {
    registerCombatTemplates();
    registerGrenade();
    registerEscapeArrow();
    for (int level = 1; level <= StaticSetting::MaxLevel; ++level)
        registerLevel(level, StaticSetting::getLevelName(level));
    registerLevel(gunLevel, "level_gun(b)");
}

} // namespace dustmark::sniper
