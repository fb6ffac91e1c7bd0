#include "game/combat/slowmo/living_marker.h"

#include "engine/render/camera.h"
#include "game/combat/human.h"

namespace dustmark {
namespace {

/// Half the height of the view, at the marker's distance, in which it has its own size.
constexpr float usualHalfView = 7;
constexpr float smallest = 0.4f, largest = 2.4f;

} // namespace

void LivingMarker::onLateUpdate() {
    if (object().findInParents<Human>()->IsDead) {
        object().setActive(false);
    } else if (const Camera* camera = Camera::main()) {
        const Object& eye = camera->object();
        object().setRotation(eye.rotation());
        const float halfView =
            distance(eye.position(), object().position()) * std::tan(radians(camera->fieldOfView) / 2);
        object().setLocalScale(std::clamp(halfView / usualHalfView, smallest, largest));
    }
}

} // namespace dustmark
