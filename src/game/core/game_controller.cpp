// The level controller's set-up and what lasts through the level.
#include "game/core/game_controller.h"

#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/combat/camera_controll.h"
#include "game/combat/enemies_visibility_manager.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/core/biom_setting.h"
#include "game/core/entities_locator.h"
#include "game/core/fade_load_screen.h"
#include "game/core/hero_tuning.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/ab_config.h"
#include "game/services/timer_for_ads.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

using BanditType = Human::HumanBanditType;

constexpr float usualHitInterval = 2.5f;
constexpr int lastWorld = 4;

/// Puts an instance of the template in the place of what the holder held.
void replaceHeld(Object& holder, std::string_view templatePath) {
    // Taken before the new instance joins the holder, while the first child can still only be the
    // old one.
    const Ref<Object> former = holder.childCount() > 0 ? &holder.child(0) : nullptr;
    instantiate(loadTemplate(templatePath), holder);
    // At once, so that a second change in the same tick does not take the same child for the old one.
    destroyNow(former);
}

} // namespace

void GameController::onCreate() {
    // The tuned values must be copied here, because loading puts the save's values into the same
    // two fields.
    _startHeroDamage = damageHero;
    _startHeroHealth = maxHPHero;
    loadGame();
    LoadArcadeSave();
    gameController = this;
    // A tuned 0 becomes 2.5 seconds; other values pass unchanged.
    TimeToDamageHero = timeToDamage == 0 ? usualHitInterval : timeToDamage;
    CheckBiomSetting();
    CheckLevelHpSystem();
    RandomizeEnemyHPSystem();
}

void GameController::onStart() {
    readRemoteConfig();
    LoadChalangePopUpData();
    ++_levelCountForAds;
    physics::setGravity(phiziks);
    TimerForAds::SwichTypeTimer(false);
    // Waits for onStart because components enter the locator as they are created. Dressing and
    // counting use the hero controller and main UI found here.
    findSceneComponents();
    startRoutine(waitAddTargetToScreen());
    dressHero();
    countEnemies();
    // Must precede playMusic, which copies this volume to the music.
    audio::setListenerVolume(MusicEnable ? 1 : 0);
    playMusic();
    sendTechnical(CurrLevel, "_startLevel");
    sendMainWindow();
    startRoutine(checkLoseThisLevel());
    CheckDevMenuCanOpen();
    if (const auto* source = findFirst<ui::InputSource>())
        destroy(source->object());
    prepareLobby();
    _enemiesVisibilityManager = object().add<EnemiesVisibilityManager>();
    // Needs the figures that countEnemies has gathered.
    _enemiesVisibilityManager->Init(_allEnemy);
    startLootSystems();
    CheckClosedGameBefore();
    TryShowTutorNewShop();
    startRoutine(TryShowNoAdsBuy());
}

// A paused game may be ended without another word, by the system or the player.
void GameController::onPause(bool paused) {
    // Runs on resuming too; only the pause writes the save.
    storeProgress();
    if (paused)
        saveGame();
}

void GameController::onQuit() {
    storeProgress();
}

void GameController::onDestroy() {
    // Gravity is a global physics setting that onStart changed, so the next scene would inherit
    // this level's value.
    physics::setGravity(normalGravity);
    // The clock outlives the scene, and the routine that would set it right does not.
    if (LevelWIN)
        SetSlowMoValue(1);
}

void GameController::readRemoteConfig() {
    _levelStartShowInter = ABConfig::GetInt(ABConfigKeys::first_interstitial_level);
    log::info("ABConfig first_interstitial_level:{}", _levelStartShowInter);
    _deathMatchOn = ABConfig::GetBool(ABConfigKeys::death_match_on);
    log::info("ABConfig _death_match_on:{}", MyDebug::flagText(_deathMatchOn));
}

void GameController::findSceneComponents() {
    if (const Object* music = findObject("soundBack"))
        _backGraundMusic = music->find<AudioSource>();

    const EntitiesLocator& scene = EntitiesLocator::Instance();
    _hc = scene.heroController;
    MainUI = scene.mainUI;
    _camContr = scene.cameraControll;
    _camFPSContr = scene.cameraControllFps;
    _ads = scene.maxAds;
    // A first-person level has no aim rig.
    if (_camContr)
        _camContr->Initialize();
}

void GameController::dressHero() {
    // A bonus level keeps the hat, body texture and rifle placed in its scene, and skips the
    // parameter update as well.
    if (gameType == GameTypes::Bonus)
        return;
    const ScriptableHeroSkinParams& skin = StaticSetting::GetHeroDataScriptable(CurrSkinPers);
    replaceHeld(_hc->hat->child("Hats"), skin.Hat);
    hero->child("fbi").get<MeshRenderer>().materials.at(1).texture = loadPicture(skin.TextureHero);
    replaceHeld(*_hc->riffle, StaticSetting::GetGunDataScriptable(CurrSkinRiffle).Gun);
    _hc->UpdateHeroParams();
}

// Fills three tallies of different scope. With two civilians, one target and three ordinary
// bandits, _allEnemy holds 6, _allEnemyOnStartLevel is 4 and _countEnemy is 3. The target and a
// boss stay out of _countEnemy because allEnemiesDead tests TargetDead beside the kill count.
void GameController::countEnemies() {
    for (const Object* figure : getObject("Level_stuff").child("human").childrenView()) {
        Human* human = figure->find<Human>();
        if (!human)
            continue;
        _allEnemy.push_back(human);
        const BanditType type = human->humanBanditType;
        if (type == BanditType::civil)
            continue;
        ++_allEnemyOnStartLevel;
        if (type == BanditType::boss) {
            IsBoss = true;
            _bossObj = human;
        } else if (type != BanditType::target) {
            ++_countEnemy;
        }
    }
    MainUI->setEnemyTextUI(_countEnemy, _countKillEnemy);
}

// The figures choose their looks when they start, so the portrait waits a frame.
Routine GameController::waitAddTargetToScreen() {
    co_await nextFrame();
    const std::vector<Human*> figures = findAll<Human>(Inactive::Include);
    for (const Human* figure : figures) {
        if (figure->humanBanditType != BanditType::target && figure->humanBanditType != BanditType::boss)
            continue;
        // A boss may stand in as the target. The first match in search order is kept, and a
        // further one is only logged.
        if (_targetObj)
            log::error("На сцене не может быть 2 врага с типом 'Target'");
        else
            _targetObj = figure->object();
    }
    if (StaticSetting::AnyBonusLevelType(gameType))
        measureEnemyDistance(figures);

    if (_targetObj)
        showTargetPortrait(_targetObj->get<Human>());
    else
        log::error("Нет врага с типом 'Target'");
}

// Takes the midpoint between the nearest and the farthest figure, not the average over them:
// distances of 20, 25 and 60 give 40. Civilians count too.
void GameController::measureEnemyDistance(const std::vector<Human*>& figures) {
    // With no figures, nearest would stay infinite; the default of 30 is kept instead.
    if (figures.empty())
        return;
    float nearest = infinity, farthest = 0;
    for (const Human* figure : figures) {
        const float away = distance(hero->position(), figure->object().position());
        nearest = std::min(nearest, away);
        farthest = std::max(farthest, away);
    }
    _enemyMidleDistance = nearest + (farthest - nearest) * 0.5f;
}

// Copies the target's mesh and texture to the poster's figure. The hat is instead matched by name
// among the holder's children, so a target without a hat, or with one the holder lacks, activates
// none.
void GameController::showTargetPortrait(Human& target) {
    const Human::TargetMeshData looks = target.getTargetMeshData();
    MeshRenderer& portrait = TargetForWindows->getInChildren<MeshRenderer>();
    portrait.mesh = looks.body->mesh;
    portrait.material().texture = looks.body->material().texture;
    if (Object* hat = looks.hat ? HatConteiner->findChild(looks.hat->name) : nullptr)
        hat->setActive(true);
}

// Worlds are blocks of levelCount scene numbers: 1 to levelCount give world 0, and levelCount + 1
// gives world 1. Numbers beyond the last block stay in world 4, and a name without digits falls
// into world 0.
int GameController::getWorldId() const {
    const int sceneNumber = parseInt(digitsOf(activeScene().name)).value_or(0);
    return std::clamp((sceneNumber - 1) / BiomSettingScriptableObject::levelCount, 0, lastWorld);
}

void GameController::playMusic() {
    if (!_backGraundMusic)
        return;
    // At a listener volume of 0 the source still runs, but silently.
    _backGraundMusic->volume = audio::listenerVolume();
    if (!_backGraundMusic->isPlaying())
        _backGraundMusic->resume();
}

void GameController::stopMusic() {
    // Pausing rather than stopping lets playMusic resume from the same place.
    if (_backGraundMusic && _backGraundMusic->isPlaying())
        _backGraundMusic->pause();
}

// Each call makes its own overlay, which outlives this controller and finishes the change by
// itself.
void GameController::LoadScreneFade(int val) {
    FadeLoadScreen::create().LoadNewScrene(val);
}

void GameController::LoadScreneFade(const std::string& val) {
    FadeLoadScreen::create().LoadNewScrene(val);
}

} // namespace dustmark
