#include "content/sniper/curve/curve_levels.h"

#include "content/sniper/curve/curve_course.h"
#include "content/sniper/level_scene.h"
#include "engine/base/assets.h"
#include "engine/scene/scene.h"
#include "game/combat/slowmo/slow_bullet_level_setting.h"
#include "game/core/static_setting.h"

namespace dustmark::sniper {
namespace {

constexpr int firstBuildIndex = 77;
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

void registerCurveLevels() {
    for (int level = 1; level <= levelCount; ++level)
        registerScene(firstBuildIndex + level - 1, sceneName(level), [level](Object& scene) {
            const std::string file = fmt::format("levels/curve/{:02}.json", level);
            buildLevel(scene, file, readAsset(file));
            finishCourse(scene);
        });
}

} // namespace dustmark::sniper
