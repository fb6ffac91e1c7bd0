/*
 * Opens the arena behind a dark screen, and turns the saved match number into difficulty, pay and
 * the offer of the next match. LoadData reads the save and then picks the difficulty, on which the
 * getters for the bots depend. UpdateNextLevelData moves the match counters on in memory and does
 * not call SaveData itself.
 */
#include "game/deathmatch/level_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/launch.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/main_ui.h"
#include "game/topdown/folder_list.h"
#include "platform/analytics.h"

namespace dustmark::Deathmatch {

namespace {

constexpr std::array difficultyOfMatch{1, 1, 2, 3, 3, 4, 4, 3, 2, 3, 4, 5, 4};
/// The matches before this one are played only once.
constexpr int firstRepeatedMatch = 2;
/// The next match is offered this many main levels later.
constexpr int _deathMatch_frequency = 5;
constexpr float musicVolume = 0.25f;
/// So many kills pay about as much as the match itself.
constexpr float killsWorthAMatch = 7;

struct Difficulty {
    int hunterLead;
    float fightRadius, powerUpInterval;
};

// A difficulty outside the table takes the first row, so 0 and 6 are both played as 1. Difficulty
// 4 gives a lead of 3, a radius of 25 and 10 seconds.
const Difficulty& difficultyOf(const Save& save) {
    static constexpr Difficulty table[] = {
        {LevelManager::noHunter, 35, 20}, {LevelManager::noHunter, 30, 15}, {0, 25, 10}, {3, 25, 10}, {4, 15, 10}};
    const int row = save.difficultyIO - 1;
    return table[row >= 0 && row < std::ssize(table) ? row : 0];
}

} // namespace

void LevelManager::onCreate() {
    Instance = *this;
    ModeManager::onCreate();
    readFirstInterstitialLevel();
}

void LevelManager::onStart() {
    setMusic(saveMainGame.musucEnable, musicVolume);
    // Dark at once; LoadLevel lifts it after the hero is set up.
    MainUI::Instance->Fade(1, 1, 0);
    startRoutine(LoadLevel());
}

Routine LevelManager::LoadLevel() {
    findFirst<FolderList>()->BakeNavMesh();
    co_await seconds(0.5f);
    HeroController::instance->InitHero();
    co_await seconds(0.1f);
    MainUI::Instance->Fade(0, 1, 0.25f);
}

void LevelManager::LoadMainGameAfrerAds() {
    backMusic->volume = 1;
    time().scale = 1;
    ModeManager::LoadMainGameAfrerAds();
}

// ---- The save

void LevelManager::LoadData() {
    if (fileExists(dataFolder() / StaticSetting::GameFileName))
        MyDebug::Log("Load data");
    ModeManager::LoadData();
    SetDifficultyLevel();
}

void LevelManager::SaveData() {
    MyDebug::Log("Save data");
    ModeManager::SaveData();
}

void LevelManager::UpdateNextLevelData() {
    ++saveMainGame.currentIOLevelGlobal;
    // From index 12, the last of 13, the count goes back to 2 and the loop goes up by one, while
    // the global count runs on. difficultyIO stays as it was until the next LoadData.
    if (++saveMainGame.currentIOLevel >= std::ssize(difficultyOfMatch)) {
        saveMainGame.currentIOLevel = firstRepeatedMatch;
        ++saveMainGame.currentIOLoop;
    }
    SaveNextLevelDeathMatch();
}

void LevelManager::SaveNextLevelDeathMatch() {
    // Replaces the offer stored before. At main level 12 the next match is due at 17.
    saveMainGame.DeathMatchDataChalange = {{saveMainGame.currentIOLevelGlobal,
                                            saveMainGame.currLevel + _deathMatch_frequency,
                                            ChalengeDataDescription::TypeChalange::DeathMatch, "empty"}};
}

// ---- Difficulty and rewards

void LevelManager::SetDifficultyLevel() {
    // An index outside the table leaves the saved difficulty as it is.
    if (const int match = saveMainGame.currentIOLevel; match >= 0 && match < std::ssize(difficultyOfMatch))
        saveMainGame.difficultyIO = difficultyOfMatch[match];
}

int LevelManager::GetHunterLead() const {
    return difficultyOf(saveMainGame).hunterLead;
}

float LevelManager::GetFightRadiusSize() const {
    return difficultyOf(saveMainGame).fightRadius;
}

float LevelManager::GetEnemyPowerUpInterval() const {
    return difficultyOf(saveMainGame).powerUpInterval;
}

float LevelManager::halfOfLevelMoney() const {
    return StaticSetting::getMoneyForLevel(100, saveMainGame.multiMoney) * 0.5f;
}

int LevelManager::moneyPerKill() const {
    // Rounded to the nearest ten, with 10 as the least: a half of 250 gives 250 / 7 / 10 = 3.57,
    // so 40 a kill; a half of 30 gives 0.43, so 10.
    return std::max(10, 10 * roundToInt(halfOfLevelMoney() / killsWorthAMatch / 10));
}

int LevelManager::levelReward() const {
    // Rounded up to tens: a half of 253 pays 260.
    return 10 * ceilToInt(halfOfLevelMoney() / 10);
}

// ---- Analytics

ModeManager::Standing LevelManager::standing() const {
    return {saveMainGame.currentIOLevelGlobal, 0, saveMainGame.currentIOLoop};
}

void LevelManager::SendEvent(const std::string& event_name, EventParams dict, bool) {
    MyDebug::Log("SendEvent {}", event_name);
    for (auto& [key, value] : dict)
        value = value.text();
    // An exception from analytics is logged and stops here, so the match goes on.
    try {
        services::analytics().logEvent(event_name, dict);
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
    }
}

} // namespace dustmark::Deathmatch
