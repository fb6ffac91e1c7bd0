#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dustmark {

class Camera;

/// The rig that trails the hero, with a closer framing near the entry gates. Its first local position is its offset.
class CameraFollowShooter : public Component {
public:
    static inline Ref<CameraFollowShooter> Instance;

    float _speedFollow = 5;
    /// Local positions of the camera.
    Vec3 camClosePos, camFarPos;
    float GatesZPos = 0;

    /// Following begins with a snap.
    void SetCameraFollow(bool state);
    /// Snaps the rig and the framing to the hero.
    void SetCameraPosition();
    Ref<Camera> GetCamera() const { return camera; }

private:
    void onCreate() override;
    void onStart() override;
    // After the hero has been placed for the frame: moved in physics steps, the view would judder against him.
    void onLateUpdate() override;
    /// `sideShare` is how much of the hero's x it takes over.
    Vec3 goal(float sideShare) const;
    bool wantsFar() const;

    Ref<Camera> camera;
    Vec3 _startPos;
    bool isCameraFollow = true;
    bool camFar = true;
};

} // namespace dustmark
