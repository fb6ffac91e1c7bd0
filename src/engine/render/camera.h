#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace dustmark {

/// Looks along its object's z. Enabled cameras draw in order of `depth`.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    /// Softens the finished picture.
    struct Blur {
        /// The radius of each, in thousandths of the picture's height. Without any the picture stays sharp.
        std::vector<float> passes;
        /// The view is drawn, and then blurred, at the picture's size divided by these.
        int viewDivider = 1, passDivider = 1;
    };

    /// The running camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* main();

    /// Vertical.
    float fieldOfView = 60;
    float nearPlane = 0.1f;
    float farPlane = 600;
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background = colors::clear;
    LayerMask cullingMask = allLayers;
    bool fog = true;
    bool shadows = true;
    /// Sees by a neutral light from over its shoulder in place of the scene's: for previews.
    bool ownLight = false;
    Blur blur;
    /// Null draws to the screen.
    TexturePtr target;

    /// Has the camera drawn into its target with the next picture, even while it is disabled. Without a target it
    /// joins the picture of this tick.
    void renderOnce();

    float aspect() const;
    // z is the distance in front of the camera, negative behind it. Viewport and screen y point up.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const;
    bool sees(const Bounds& box) const;
    Mat4 worldToClip() const;

private:
    void onEnable() override;
    void onDisable() override;

    /// Half the view's width and height at a distance of 1.
    Vec2 halfView() const;
};

/// The cameras of the picture that is about to be drawn: those with a target first, then in order of depth.
/// It uses up the requests of `renderOnce`.
std::vector<const Camera*> takeCamerasToDraw();

} // namespace dustmark
