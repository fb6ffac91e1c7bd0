#pragma once

#include "game/topdown/mode_manager.h"

namespace dustmark::Deathmatch {

/// Opens the arena, and knows from the save how hard this match is, what it pays and which one follows.
class LevelManager : public ModeManager {
public:
    /// The hunter lead of a match without a hunter.
    static constexpr int noHunter = -1;

    static inline Ref<LevelManager> Instance;

    LevelManager() : ModeManager(placement) {}

    /// Also sets the match's difficulty.
    void LoadData() override;
    void SaveData() override;

    /// By how many kills the hunting bot wants to be ahead of the hero.
    int GetHunterLead() const;
    float GetFightRadiusSize() const;
    /// Seconds between two power-ups for the bots.
    float GetEnemyPowerUpInterval() const;

    int moneyPerKill() const;
    int levelReward() const;
    /// Counts the match as claimed, and schedules the offer of the next.
    void UpdateNextLevelData();

    void LoadMainGame(bool showInter) { ModeManager::LoadMainGame(showInter, placement); }
    void LoadMainGameAfrerAds() override;

    /// Unlike the main game's sender it adds nothing, and leaves the values as they read.
    void SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend = false) override;
    Standing standing() const;

private:
    static constexpr const char* placement = "death_match";

    void onCreate() override;
    void onStart() override;
    Standing interstitialStanding() const override { return standing(); }

    Routine LoadLevel();
    void SetDifficultyLevel();
    void SaveNextLevelDeathMatch();
    float halfOfLevelMoney() const;
};

} // namespace dustmark::Deathmatch
