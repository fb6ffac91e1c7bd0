/*
 * Takes the number of bots from the preferences, with the present value as default, and shows the
 * match's length.
 */
#include "game/deathmatch/game_zone.h"

#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/main_ui.h"

namespace dustmark::Deathmatch {

void GameZone::onStart() {
    activePlayers = preferences().getInt("EnemyNumber", activePlayers);
    timerText->text = clockText(roundToInt(gameTime));
}

} // namespace dustmark::Deathmatch
