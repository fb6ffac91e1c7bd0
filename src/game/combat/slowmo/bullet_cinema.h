#pragma once

#include "engine/base/curve.h"
#include "engine/scene/template.h"

#include <optional>

namespace dustmark {

class Animator;
class Camera;
class HeroController;

/// What the curve bullet's launch and the kill-cam share: a rifle that fires in slow motion, drawn sharp over the
/// blurred level. Its object is active only while it plays.
class BulletCinema : public Component {
public:
    /// The copy of the hero's rifle is enlarged by this much; `gunContainer` is scaled to suit.
    static constexpr float gunScale = 44.45225f;

    Ref<Object> bullet;
    /// The first carries a `BlurCameraEffect`, the second a `CameraOrderedRenderBeh`.
    Ref<Camera> blurCamera, foregroundCamera;
    Ref<Animator> animator;
    Template shootFxPrefab, shootFxPrefab2;
    /// `shootPoint` is a child of `gunContainer`, at the muzzle.
    Ref<Object> gunContainer, shootPoint;
    /// Over the scene's progress, from 0 to 1.
    Curve timeScaleCurve{{0, 1}}, musicPitchCurve{{0, 1}};

protected:
    /// The animator's speed in the frame before the shot.
    static constexpr float heldStill = 0.0001f;

    void onCreate() override;

    void blurLevel();
    /// The foreground camera takes over the whole picture.
    void unblurLevel();
    void switchCamerasOff();

    Object& copyRifle(const HeroController& hero);
    void flashMuzzle(Vec3 smokePoint, Vec3 flashPoint);
    static void playShotSound();

    /// The first call remembers the time scale and the physics step, which `restoreTime` brings back.
    void slowTime(float scale);
    void restoreTime();

private:
    struct Clocks {
        float defaultTimeScale, defaultFixedTimeStep;
    };

    // The clocks outlive the scene, which may end in the middle of a shot.
    void onDestroy() override { restoreTime(); }

    LayerMask blurLayerMask = 0, foregroundLayerMask = 0;
    std::optional<Clocks> _usualClocks;
};

} // namespace dustmark
