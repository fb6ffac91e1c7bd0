#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace dustmark {
class Camera;
}

namespace dustmark::Deathmatch {

/// The rig that trails the hero. It stands where he does: the camera's distance and angle are its children's.
class CameraFollow : public Component {
public:
    static inline Ref<CameraFollow> Instance;

    float _speedFollow = 5;

    /// Following begins with a snap.
    void SetCameraFollow(bool state);
    void SetCameraPosition();
    /// Glides to `pos`, from `startPos` unless that is zero, and then follows again or not.
    void MoveCameraToPoint(Vec3 pos, float moveTime, Ease ease, Vec3 startPos, bool moveCameraOnCmplete);
    Ref<Camera> GetCamera() const { return camera; }

    int order() const override { return -30; }

private:
    void onCreate() override;
    void onStart() override;
    // After the hero has been placed for the frame: moved in physics steps, the view would judder against him.
    void onLateUpdate() override;

    Ref<Camera> camera;
    bool isCameraFollow = true;
};

/// Whether the arena's camera shows that point.
bool isOnScreen(Vec3 point);

} // namespace dustmark::Deathmatch
