/*
 * Keeps the enabled cameras and the one-off requests of each launch, picks from them what the next
 * picture draws, and converts points between world, viewport and screen. `takeCamerasToDraw`
 * changes the requests, so it is not a mere query. The conversions share `halfView`, which keeps
 * them in agreement with each other and with the projection.
 */
#include "engine/render/camera.h"

#include "engine/base/launch.h"
#include "engine/input/input.h"
#include "engine/render/frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace dustmark {
namespace {

struct Cameras {
    struct Request {
        Ref<Camera> camera;
        std::int64_t frame;
    };

    Refs<Camera> running;
    std::vector<Request> requests;
};

// In degrees. At 0 the view would have no size to divide by, and at 180 the tangent of its half
// has no bound.
constexpr float narrowestView = 0.01f, widestView = 179;

Vec2 pixelsOf(const Camera& camera) {
    return camera.target ? camera.target->size() : screenSize();
}

} // namespace

Camera* Camera::main() {
    for (const Ref<Camera>& camera : perLaunch<Cameras>().running)
        if (camera && camera->object().tag == "MainCamera")
            return camera.get();
    return nullptr;
}

void Camera::onEnable() {
    perLaunch<Cameras>().running.push_back(this);
}

void Camera::onDisable() {
    std::erase(perLaunch<Cameras>().running, Ref<Camera>{this});
}

void Camera::renderOnce() {
    auto& requests = perLaunch<Cameras>().requests;
    // Dropping the camera's earlier request leaves it at most one, with the newest frame.
    std::erase_if(requests, [this](const auto& request) { return !request.camera || request.camera.get() == this; });
    requests.push_back({this, time().frame});
}

std::vector<const Camera*> takeCamerasToDraw() {
    Cameras& all = perLaunch<Cameras>();
    std::vector<const Camera*> cameras;
    for (const Ref<Camera>& camera : all.running)
        if (camera)
            cameras.push_back(camera.get());
    std::erase_if(all.requests, [&](const Cameras::Request& request) {
        const Camera* camera = request.camera.get();
        // A request without a target lapses once its tick is over. Until then it stays, so further
        // pictures of the same tick show the camera too; one with a target is used up at once.
        if (!camera || (!camera->target && request.frame != time().frame))
            return true;
        // A running camera is in the list already and must not be drawn twice.
        if (!camera->running())
            cameras.push_back(camera);
        return camera->target != nullptr;
    });
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        // False sorts before true, so cameras with a target come first. Equal depths keep the
        // order of the list.
        return std::pair{!camera->target, camera->depth};
    });
    return cameras;
}

float Camera::aspect() const {
    const Vec2 pixels = pixelsOf(*this);
    return pixels.x / pixels.y;
}

Vec2 Camera::halfView() const {
    return Vec2{aspect(), 1.f} * std::tan(radians(std::clamp(fieldOfView, narrowestView, widestView)) / 2);
}

Mat4 Camera::worldToClip() const {
    const Vec2 half = halfView() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           inverse(compose(object().position(), object().rotation()));
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = inverse(object().rotation()) * (point - object().position());
    if (local.z == 0)
        return {};
    // With a half view of (2, 1), a local point (1, 0, 2) lands at x = 1 / (2 * 2) * 0.5 + 0.5 =
    // 0.625.
    return {Vec2{local} / (halfView() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3{pixelsOf(*this), 1.f};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    return object().position() + object().rotation() * (Vec3{(Vec2{point} * 2.f - 1.f) * halfView(), 1.f} * point.z);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld(point / Vec3{pixelsOf(*this), 1.f});
}

Ray Camera::viewportRay(Vec2 point) const {
    const Vec3 direction = object().rotation() * Vec3{(point * 2.f - 1.f) * halfView(), 1.f};
    // The origin lies on the near plane because `direction` still has a depth of 1 here;
    // normalised first, it would fall short away from the centre.
    return {object().position() + direction * nearPlane, normalized(direction)};
}

Ray Camera::screenRay(Vec2 point) const {
    return viewportRay(point / pixelsOf(*this));
}

bool Camera::sees(const Bounds& box) const {
    return Frustum{worldToClip()}.touches(box);
}

} // namespace dustmark
