/*
 * Calls the registration functions of the game's parts one after another, so that a launch needs a
 * single call. Sounds and wardrobe go in ahead of the scenes and templates, and the startup and
 * service screens come near the end.
 */
#include "content/content.h"

#include "content/arcade/town.h"
#include "content/deathmatch/arena_scene.h"
#include "content/kit/figures/wardrobe.h"
#include "content/kit/sounds/sounds.h"
#include "content/lobby/level_canvas.h"
#include "content/shooter/shooter_scene.h"
#include "content/sniper/curve/curve_levels.h"
#include "content/sniper/level_scene.h"
#include "content/startup/startup.h"
#include "content/topdown/stage.h"

namespace dustmark {

void registerContent() {
    kit::registerSounds();
    kit::registerWardrobe();
    registerLobbyTemplates();
    sniper::registerLevels();
    sniper::registerCurveLevels();
    topdown::registerTemplates();
    shooter::registerScenes();
    Deathmatch::registerArena();
    arcade::registerTown();
    registerStartup();
    registerServiceScreens();
    registerSavingNotice();
}

} // namespace dustmark
