/*
 * Keeps one list of scene names alive across scenes and picks from it by number.
 */
#include "game/combat/slowmo/slow_bullet_level_setting.h"

#include "engine/scene/scene.h"

namespace dustmark {

void SlowBulletLevelSetting::onCreate() {
    Instance = this;
    keepAcrossScenes(object());
}

const std::string& SlowBulletLevelSetting::GetCurrLevel(int curr, int max) const {
    // With `max` 5, 6 gives 1 and 10 gives 5.
    return AllLevel.at(curr > max ? (curr - 1) % max + 1 : curr);
}

} // namespace dustmark
