#pragma once

#include "engine/scene/component.h"

// Together these two show something sharp in front of a blurred level.
namespace dustmark {

/// Blurs the picture of its object's camera.
class BlurCameraEffect : public Component {
public:
    /// The view is drawn, and then blurred, at the screen's size divided by these.
    int resDividerMain = 1, resDividerEffect = 1;
    /// The radius of each pass, in thousandths of the picture's height.
    std::vector<float> blurSizes;

    /// It runs for every blurred frame.
    void SetOnPostrenderCallback(Action<> callback) { onPostrenderCallback = std::move(callback); }

private:
    void onEnable() override;
    void onDisable() override;
    // Drawing only reads, so what is to be drawn after the blur is asked for during the tick.
    void onLateUpdate() override { onPostrenderCallback(); }

    Action<> onPostrenderCallback;
};

/// Keeps its object's camera from drawing by itself.
class CameraOrderedRenderBeh : public Component {
public:
    /// Has it drawn in this frame, over the cameras of lower depth.
    void Render();

private:
    void onCreate() override;
};

} // namespace dustmark
