/*
 * Makes one hidden arrow for each bot in the EnemyManager's list, then decides in every frame
 * which arrows to show and where. The arrows keep pointers to the list's entries, so those must
 * stay in place while this component is running. Bots that join the list later get no arrow.
 */
#include "game/deathmatch/arrows_ui.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"

namespace dustmark::Deathmatch {

namespace {

/// Turns the picture to point straight up.
constexpr float uprightAngle = -45;
// At full remoteness the arrow is left with 0.35 of its size.
constexpr float farthestShrinkage = 0.65f;

Vec3 feetOf(const Object& bot) {
    return withY(bot.position(), 0.1f);
}

} // namespace

void ArrowsUI::addArrows() {
    Object& canvasTrnsfrm = object().child(0);
    for (const EnemyData& entry : EnemyManager::Instance->EnemysDataList()) {
        if (entry.isHero)
            continue;
        Object& arrowTrnsfrm = instantiate(arrowPrefab, canvasTrnsfrm);
        arrowTrnsfrm.setActive(false);
        arrowDict.push_back({&entry, arrowTrnsfrm.get<ui::Image>()});
    }
}

void ArrowsUI::onUpdate() {
    for (const auto& [entry, arrowImage] : arrowDict) {
        const bool needed = matchIsOn() && !entry->inReserve && !isOnScreen(feetOf(*entry->trnsfrm));
        arrowImage->object().setActive(needed);
        if (needed)
            point(*arrowImage, *entry->trnsfrm);
    }
}

void ArrowsUI::point(ui::Image& arrow, const Object& bot) const {
    const Vec2 seen{CameraFollow::Instance->GetCamera()->worldToViewport(feetOf(bot))};
    const Vec2 edge = glm::clamp(seen, 0.f, 1.f);
    // Measured in screen widths and heights. A bot seen at (1.4, 0.5) has its arrow at (1, 0.5)
    // with a remoteness of 0.4, which gives an opacity of 0.6 and a scale of 0.74.
    const Vec2 beyond = (seen - edge) * Vec2{1.f, seen.y > 1 ? verticalDistanceMultiplier : 1.f};
    const float remoteness = std::min(length(beyond), 1.f);

    arrow.color.a = 1 - remoteness;
    arrow.object().setPose({edge * screenSize(), 0}, euler(0, 0, uprightAngle - bot.angles().y));
    arrow.object().setLocalScale(1 - farthestShrinkage * remoteness);
}

} // namespace dustmark::Deathmatch
