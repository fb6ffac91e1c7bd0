/*
 * Casts rays from the camera to a figure's health bar and head, and shows or hides the bar by what
 * they meet. `Init` takes the main camera, so that has to exist by then, and checks each figure
 * once without animation. After that `onUpdate` goes round the same list, one figure at a time.
 */
#include "game/combat/enemies_visibility_manager.h"

#include "engine/render/camera.h"
#include "game/combat/human.h"
#include "game/combat/indicators/health_bar2.h"
#include "game/core/layers.h"

namespace dustmark {
namespace {

// The layer of the figures is left out, so they do not hide one another.
constexpr LayerMask layerMask = ~(layerBit(layers::Human) | layerBit(layers::ForNotBULLET) | layerBit(layers::UI));
/// The hero's own cover and surroundings hide nobody.
constexpr float ignoredNearCamera = 10;

} // namespace

void EnemiesVisibilityManager::Init(const Refs<Human>& figures) {
    camera = Camera::main()->object();
    for (const Ref<Human>& figure : figures)
        check(all.emplace_back(Watched{figure}), false);
}

void EnemiesVisibilityManager::onUpdate() {
    if (all.empty() || time().frame % 2 != 0)
        return;
    // With ten figures each has its turn every 20 frames. The dead keep their place in the round,
    // so a turn may pass with nothing done.
    check(all[currentIndex], true);
    currentIndex = (currentIndex + 1) % all.size();
}

void EnemiesVisibilityManager::check(Watched& watched, bool animate) const {
    if (!watched.figure || watched.figure->IsDead)
        return;
    HealthBar2& bar = *watched.figure->GetHealthBar();
    const auto seesHead = [&] {
        const Vec3 head = watched.figure->GetHead()->bounds().center();
        // The ray aims half a unit in front of the head, so that something touching the head does
        // not count as cover.
        return isInSight(moveTowards(head, camera->position(), 0.5f));
    };
    const bool seesBar = isInSight(bar.object().position());
    // Bar and head must both be in sight the first time, and one of them is enough later. The
    // head's ray is cast only when the bar's has not settled the answer.
    const bool visible = watched.isShownOnce ? seesBar || seesHead() : seesBar && seesHead();
    watched.isShownOnce |= visible;
    bar.SetActive(visible, animate);
}

bool EnemiesVisibilityManager::isInSight(Vec3 point) const {
    const Vec3 way = normalized(point - camera->position());
    // A point 40 units away is tested over the last 30 only.
    const Vec3 start = camera->position() + way * ignoredNearCamera;
    return !physics::raycast({start, way}, distance(start, point), layerMask, Triggers::Ignore);
}

} // namespace dustmark
