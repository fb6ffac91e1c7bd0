/*
 * Shows the town's button when the player's level and the game type allow it, and saves the game
 * before leaving.
 */
#include "game/ui/town_button.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"

namespace dustmark {

void TownButton::onStart() {
    const GameController& level = *GameController::gameController;
    object().get<ui::Button>().pressed.listen(*this, &TownButton::goToTown);
    // Decided once, at the start; the level must be above `LevelToOpenArcade`, not equal to it.
    object().setActive(level.CurrLevel > StaticSetting::LevelToOpenArcade && level.gameType != GameTypes::SlowBullet);
}

void TownButton::goToTown() {
    GameController::gameController->saveGame();
    GameController::LoadScreneFade(StaticSetting::ArcadeScreenName);
}

} // namespace dustmark
