#include "content/kit/shakes.h"

#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/shake_gatling.h"

namespace dustmark::kit {
namespace {

/// The axes run at slightly different speeds, so that the view wanders and does not slide along one line.
CamShake::ShakeTemplates shake(std::string name, Vec3 move, Vec3 turn, float strokesPerSecond, float seconds) {
    const Vec3 speed = Vec3{1.f, 0.8f, 0.65f} * strokesPerSecond;
    return {{move, speed, Vec3{seconds}, turn, speed, Vec3{seconds}}, std::move(name)};
}

CamShake::ShakeTemplates fadingWithin(float distance, CamShake::ShakeTemplates shake) {
    shake.useDistance = true;
    shake.maxDistance = distance;
    return shake;
}

} // namespace

CamShake& camShake(Object& mount) {
    auto& shaker = mount.add<CamShake>();
    shaker.isRandomOn = true;
    // Pitch and yaw stay small, because the scope magnifies them. The scope picture moves in canvas units.
    shaker.ShakeTemplatesList = {
        shake("Hero gun shoot", {0.012f, 0.018f, 0.05f}, {0.22f, 0.1f, 0.6f}, 34, 0.28f),
        fadingWithin(120, shake("Explosion", {0.13f, 0.16f, 0.05f}, {0.6f, 0.45f, 1.3f}, 30, 0.7f)),
        shake("ScopeUI", {14, 22, 0}, {0, 0, 1.2f}, 34, 0.25f),
        shake("Hero hit", {0.025f, 0.02f, 0}, {0.16f, 0.16f, 1.1f}, 30, 0.3f),
        shake("Cannon shot", {0.03f, 0.06f, 0.16f}, {1, 0.35f, 0.9f}, 26, 0.5f),
        shake("HeroHitShooter", {0.18f, 0.14f, 0}, {0, 0, 0.6f}, 34, 0.25f),
    };
    return shaker;
}

ShakeGatling& gatlingShake(Object& mount, Camera& camera) {
    auto& shaker = mount.add<ShakeGatling>();
    shaker.transf = mount;
    shaker.mainCamera = camera;
    shaker.shakeMagnitude = 0.35f;
    shaker.shakeFrequency = 55;
    shaker.shakeTime = 0.1f;
    shaker.fov = 0.7f;
    return shaker;
}

} // namespace dustmark::kit
