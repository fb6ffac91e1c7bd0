/*
 * Leads the player through the levels of a contract. onStart() begins LoadLevel(), which builds a
 * level, prepares the hero and starts LevelStartCor() alongside itself to walk him in. When the
 * hero leaves, LoadNext() either tears the level down and loads the next, or lets
 * completeContract() advance the save. currentLevel is the index within the contract, and
 * saveMainGame holds what outlasts it.
 */
#include "game/shooter/level_manager.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/shooter/camera_follow_shooter.h"
#include "game/shooter/gates.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_list.h"
#include "game/shooter/shooter_ui.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/folder_list.h"

namespace dustmark {

namespace {

constexpr int moneyPerCoin = 10;
/// The next contract is offered this many main levels later.
constexpr int _rovanta_frequency = 5;
constexpr float fadeSeconds = 0.25f;
constexpr float entryOpenAngle = 120;
constexpr Vec3 parkingPlace{0, -100, 0};

} // namespace

void LevelManager::onCreate() {
    Instance = *this;
    ModeManager::onCreate();
    StaticSetting::lendSave(*this, saveMainGame);
}

void LevelManager::onStart() {
    setMusic(saveMainGame.musucEnable);
    // Covers the screen at once; LoadLevel() uncovers it when the level stands ready.
    ShooterUI::Instance->Fade(1, 1, 0);
    saveMainGame.countLevelForAds = 0;
    startRoutine(LoadLevel(false));
    // Stays so until SendEventLevelFinishShooter() writes "false".
    preferences().setString("levelStart", "rovanta");
    StaticSetting::SendMainWindowsEvent(saveMainGame.currentContractGlobal, activeScene().name,
                                        saveMainGame.levelCountForAds, "shooter");
}

void LevelManager::onUpdate() {
    gameTimer += time().delta;
}

const std::vector<std::string>& LevelManager::contractLevels() const {
    return LevelList::Instance->contractsList.at(saveMainGame.currentContract).levels;
}

int LevelManager::GetCurrentContractLevelsNumber() const {
    return static_cast<int>(contractLevels().size());
}

int LevelManager::GetShooterBuildIndexToLoad() const {
    return saveMainGame.currentContract + StaticSetting::RovantaBuildIndexStart;
}

void LevelManager::AddMoney() {
    moneyLoot += moneyPerCoin;
    ShooterUI::Instance->UpdateMoneyText();
}

// ---- From level to level

Routine LevelManager::LoadLevel(bool tryToShowInter) {
    readFirstInterstitialLevel();
    // No advertisement interrupts the very first contract, nor the first level after the scene
    // opens, for which onStart() passes false.
    if (saveMainGame.currentContractGlobal != 0 && tryToShowInter && interstitialIsDue()) {
        ShowInterstitialBetweenSmallLevel();
        while (isInterShowing)
            co_await seconds(0.1f);
    }
    if (!doNotLoad) {
        level = instantiate(loadTemplate(LevelList::CutPath(contractLevels()[currentLevel])), {}, {}, object());
        // Gives the new level the rest of the frame to settle before its paths are baked.
        co_await endOfFrame();
    }
    // With doNotLoad set there is no `level`, and the folder list is looked up in the scene
    // instead.
    Ref<FolderList>(level ? level->findInChildren<FolderList>() : findFirst<FolderList>())->BakeNavMesh();
    HeroControllerShooter::instance->InitHero();
    co_await seconds(0.5f);

    // Not awaited: the hero walks in while the screen clears and the enemies are listed.
    startRoutine(LevelStartCor());
    co_await seconds(0.1f);
    ShooterUI::Instance->Fade(0, 1, fadeSeconds);
    co_await seconds(0.1f);
    // Comes 0.7 s after InitHero(), within the second that a chest waits before it takes an empty
    // list for a victory.
    TargetController::Instance->AddEnemysToList();
}

void LevelManager::ShowInterstitialBetweenSmallLevel() {
    // Set before the call, so that a callback that runs at once is not overwritten and LoadLevel()
    // does not wait for ever.
    isInterShowing = true;
    showInterstitial("win_next_level", [this] { isInterShowing = false; });
}

Routine LevelManager::LevelStartCor() {
    HeroControllerShooter& hero = *HeroControllerShooter::instance;
    const Object& leaves = enterGates->child(0);
    // A loaded level has to keep its starting point as child 0.
    const Vec3 startPoint = (level ? level->child(0) : getObject("HeroStartPoint")).position();

    // The leaves start wide open and close behind the hero.
    leaves.child(0).setLocalRotation(Gates::leafRotation(-entryOpenAngle));
    leaves.child(1).setLocalRotation(Gates::leafRotation(entryOpenAngle));
    hero.object().setPose(enterGates->child("StartPoint").position(), {});
    ShooterUI::Instance->UpdateMoneyText();
    ShooterUI::Instance->UpdateMissionsStates(currentLevel);
    ShooterUI::Instance->SetHelperState(true);
    CameraFollowShooter::Instance->GatesZPos = enterGates->position().z;
    CameraFollowShooter::Instance->SetCameraFollow(true);
    co_await seconds(0.1f);

    for (const int leaf : {0, 1})
        tween::localRotate(leaves.child(leaf), Gates::leafRotation(0), 1).ease(Ease::InOutCubic);
    hero.SetIntroWalk(true);
    co_await seconds(0.1f);

    tween::move(hero.object(), startPoint, 1).ease(Ease::OutSine);
    // Slightly shorter than the walk, so control returns during its last tenth of a second.
    co_await seconds(0.9f);

    hero.SetIntroWalk(false);
    hero.InitHero();
    // Leaves loading and the walk out of the time that is reported at the finish.
    gameTimer = 0;
    SendEventLevelStartShooter();
}

Routine LevelManager::LoadNext() {
    // Must come before the increment: the event names the level by its index, which after the last
    // level would lie past the end.
    SendEventLevelFinishShooter("win");
    // With three levels, finishing index 2 makes this 3 and completes the contract.
    if (++currentLevel >= GetCurrentContractLevelsNumber()) {
        completeContract();
        co_return;
    }
    ShooterUI::Instance->Fade(1, 0, fadeSeconds);
    co_await seconds(fadeSeconds);

    // The registry is a part of the level, so it is emptied while it is still there.
    TargetController::Instance->ClearEnemy();
    destroy(level);
    // Clears whatever else was attached here, such as thrown bombs and stones, one child per
    // frame.
    while (object().childCount() > 0) {
        destroy(object().child(0));
        co_await nextFrame();
    }
    // Chests of the next level add themselves as they start, so the old ones must be gone before
    // it is loaded.
    Chests.clear();
    HeroControllerShooter::instance->object().setPosition(parkingPlace);
    startRoutine(LoadLevel(!saveMainGame.adsOffPurchase));
}

void LevelManager::completeContract() {
    Save& save = saveMainGame;
    // Adds the levels just played and starts the next contract at 0. With 4 levels in the
    // contract, the global count grows by 4.
    save.currentLevelGlobal += std::exchange(currentLevel, 0);
    ++save.currentContractGlobal;
    // The first contract is an introduction, and does not come round again.
    if (++save.currentContract >= StaticSetting::RovantaScenesNumber) {
        save.currentContract = 1;
        ++save.currentContractLoop;
    }

    std::vector<ChalengeDataDescription>& offers = save.ShooterDataChalange;
    // The oldest offer makes room for the next one, which carries the contract number already
    // raised above. At main level 12 it is set for level 17.
    if (!offers.empty())
        offers.erase(offers.begin());
    offers.emplace_back(save.currentContractGlobal, save.currLevel + _rovanta_frequency,
                        ChalengeDataDescription::TypeChalange::Shooter, "empty");
    SaveData();
    ShooterUI::Instance->WinGame();
}

Routine LevelManager::RestartContract() {
    SendEventLevelFinishShooter("restart");
    ShooterUI::Instance->Fade(1, 0, fadeSeconds);
    co_await seconds(fadeSeconds);
    // Nothing is saved on this way, so levels already won in the contract are not added to
    // currentLevelGlobal.
    loadScene(GetShooterBuildIndexToLoad());
}

// ---- Analytics

int LevelManager::progress() const {
    // The share of levels before the current one: 25 at index 1 of 4, 67 at index 2 of 3.
    return roundToInt(100.f / GetCurrentContractLevelsNumber() * currentLevel);
}

void LevelManager::storeProgress() {
    // The first level would give 0, and is stored as 1.
    preferences().setString("progress", toText(std::clamp(progress(), 1, 100)));
}

std::string LevelManager::levelName() const {
    return LevelList::CutPathForAnalytics(contractLevels()[currentLevel]);
}

ModeManager::Standing LevelManager::interstitialStanding() const {
    // Levels are reported from 1, while currentLevel counts from 0.
    return {saveMainGame.currentContractGlobal, currentLevel + 1, saveMainGame.currentContractLoop};
}

void LevelManager::SendEventLevelStartShooter() {
    SendEvent("shooter_start", {{"level_number", levelNumber()},
                                {"level_name", levelName()},
                                {"level_type", "shooter"},
                                {"level_count", currentLevel + 1},
                                {"level_loop", saveMainGame.currentContractLoop}});
}

void LevelManager::SendEventLevelFinishShooter(const std::string& result) {
    SendEvent("shooter_finish", {{"level_number", levelNumber()},
                                 {"level_name", levelName()},
                                 {"result", result},
                                 {"time", toText(roundToInt(gameTimer))},
                                 {"level_count", currentLevel + 1},
                                 {"level_loop", saveMainGame.currentContractLoop},
                                 {"progress", toText(result == "win" ? 100 : progress())},
                                 {"continue", saveMainGame.countLevelForAds},
                                 {"level_type", "shooter"}});
    preferences().setString("levelStart", "false");
}

void LevelManager::LogDictionary(const EventParams& mainDict) {
    for (const auto& [key, value] : mainDict)
        MyDebug::Log("{}: {}", key, value.text());
}

void LevelManager::SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend) {
    StaticSetting::SendEvent(event_name, std::move(dict), isLevelSend);
}

} // namespace dustmark
