#pragma once

#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/main_ui.h"
#include "support/level_fixture.h"

namespace dustmark::Deathmatch {

/// Values of `Save::currentIOLevel`.
inline constexpr int easiestMatch = 0, hardestMatch = 11;

class ArenaTest : public LevelTest {
protected:
    /// Launches the game on that save, at level 20, and returns when the countdown is over.
    void enterArena(Save save = {}, float matchSeconds = 60) {
        save.currLevel = 20;
        writeSave(save);
        game.load("94");
        GameManager::Instance->gameTime = matchSeconds;
        ASSERT_TRUE(game.runUntil(matchIsOn));
    }

    static HeroController& hero() { return *HeroController::instance; }
    static std::vector<EnemyData>& roster() { return EnemyManager::Instance->EnemysDataList(); }
    static EnemyData& heroEntry() { return EnemyManager::Instance->MainPlayer(); }
};

} // namespace dustmark::Deathmatch
