#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// The reticle and the bullet strip of the bonus weapons.
class AimUI : public Component {
public:
    /// Each has a `ui::Group` and an `Animator` with the trigger "Shot".
    Ref<Object> aimGatling, aimCannon, aimPistol;
    /// Its first child is the strip.
    Ref<Object> bulletsContainer;

    void ShowAim();
    void HideAim();
    void UpdateBulletCount(int bullets);
    void PlayAimAnim();

private:
    void onStart() override;
    void fadeTo(float alpha);

    Ref<Object> aim;
};

} // namespace dustmark
