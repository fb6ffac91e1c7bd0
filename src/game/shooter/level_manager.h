#pragma once

#include "game/topdown/mode_manager.h"

namespace dustmark {

class Chest;

/// Runs a contract: loads its levels one after another, walks the hero in, and stores the progress at the end.
/// Everything below its object is cleared away with each level.
class LevelManager : public ModeManager {
public:
    static inline Ref<LevelManager> Instance;

    /// Child 0 holds the two leaves; "StartPoint" is where the walk-in begins.
    Ref<Object> enterGates;
    /// Plays a level that is part of the scene, and starts at its "HeroStartPoint".
    bool doNotLoad = false;
    /// Those of the current level; each enters itself.
    Refs<Chest> Chests;

    LevelManager() : ModeManager("rovanta") {}

    Ref<Object> Level() const { return level; }
    int CurrentLevel() const { return currentLevel; }
    int MoneyLoot() const { return moneyLoot; }
    int GetCurrentContractLevelsNumber() const;
    int GetShooterBuildIndexToLoad() const;

    /// A coin has reached the hero.
    void AddMoney();
    /// The hero has left the level.
    Routine LoadNext();
    Routine RestartContract();
    void RestartConrtNoCorut() { startRoutine(RestartContract()); }

    /// "win", "restart" or "leave".
    void SendEventLevelFinishShooter(const std::string& result);
    void SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend = false) override;
    /// Writes an event's parameters to the debug log.
    static void LogDictionary(const EventParams& mainDict);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override {
        storeProgress();
        ModeManager::onPause(paused);
    }
    void onQuit() override { storeProgress(); }
    Standing interstitialStanding() const override;

    Routine LoadLevel(bool tryToShowInter);
    void ShowInterstitialBetweenSmallLevel();
    Routine LevelStartCor();
    void completeContract();

    const std::vector<std::string>& contractLevels() const;
    /// The share of the contract's levels that lie behind, in percent.
    int progress() const;
    void storeProgress();
    void SendEventLevelStartShooter();
    int levelNumber() const { return saveMainGame.currentLevelGlobal + currentLevel + 1; }
    std::string levelName() const;

    Ref<Object> level;
    int currentLevel = 0;
    int moneyLoot = 0;
    /// Seconds since the walk-in ended.
    float gameTimer = 0;
    bool isInterShowing = false;
};

} // namespace dustmark
