#pragma once

#include "engine/scene/component.h"

namespace dustmark {

class Camera;

/// The spinning ring under the hero's target.
class TargetMarkerBeh : public Component {
public:
    /// Degrees per second.
    float idleRotSpeed = 90;
    Ref<Object> markerBody;

    void OnSelectionChanged();

private:
    void onEnable() override { OnSelectionChanged(); }
    void onUpdate() override;

    float additionalSpeed = 0;
};

/// Keeps its object parallel to the screen.
class CameraFacingBeh : public Component {
public:
    void SetCamera(Ref<Camera> faced) { camera = faced; }

private:
    void onUpdate() override;

    Ref<Camera> camera;
};

} // namespace dustmark
