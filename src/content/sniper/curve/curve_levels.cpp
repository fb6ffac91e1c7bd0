#include "content/sniper/curve/curve_levels.h"

#include "engine/scene/scene.h"
#include "game/combat/slowmo/slow_bullet_level_setting.h"
#include "game/core/static_setting.h"

namespace dustmark::sniper {
namespace {

constexpr int levelCount = StaticSetting::SlowBulletLevelLoop;

/// Saves hold these names, so they must never change.
std::string sceneName(int level) {
    return fmt::format("level_curve_{}", level);
}

} // namespace

void addCurveLevelList(Object& scene) {
    auto& names = scene.addChild("SlowBulletLevelSetting").add<SlowBulletLevelSetting>().AllLevel;
    // A second round is read from the index 1 on, so the first scene stands at the end once more.
    for (int index = 0; index <= levelCount; ++index)
        names.push_back(sceneName(index % levelCount + 1));
}

} // namespace dustmark::sniper
