/*
 * Takes the match through its states, from the countdown to the final screen.
 */
#include "game/deathmatch/game_manager.h"

#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/main_ui.h"

namespace dustmark::Deathmatch {

void GameManager::onStart() {
    MainUI::Instance->StartCount();
}

void GameManager::StartGame() {
    // The state comes first, so matchIsOn() already holds when the hero stands ready.
    gameState = GameStates::ingame;
    HeroController::instance->standReady();
}

void GameManager::EndGame() {
    gameState = GameStates::endGame;
    MainUI::Instance->ShowEndGame();
}

} // namespace dustmark::Deathmatch
