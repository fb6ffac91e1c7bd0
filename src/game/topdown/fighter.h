#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace dustmark {

class Body;
class HealthBarGr;

/// Anyone who fights in the top-down modes: an upright body with a capsule, and a bar over his head.
class Fighter : public Component {
public:
    Ref<HealthBarGr> healthBar;

    void HideHealthBar();

protected:
    /// The height of the rays that tell whether a shot is possible.
    static constexpr float sightHeight = 1.2f;

    Vec3 position() const;
    /// From his own position towards the other's, both raised by `height`.
    Ray rayTo(const Object& other, float height) const;

    /// Has him drawn in the flash colour for a moment, then puts him on `usualLayer`. Not while a flash runs.
    void LightHitEffect(int usualLayer);

    /// Switches the ragdoll below his object off or on. It leaves a "Force_Shield" alone.
    void SetKinematic(bool newValue);
    /// Lets his own figure fall as a ragdoll under the level manager, sink into the ground and disappear.
    void collapse(Vec3 bulletDirection, Body& headRB, Body& bodyRB);

private:
    /// All but those on the layer `NotPhisiks`, which never change their layer.
    Refs<Object> moveToLayer(int layer);
    Routine throwCorpse(Vec3 bulletDirection, Ref<Body> head, Ref<Body> torso);
    Routine removeCorpse();

    bool isLightEffectOn = false;
};

} // namespace dustmark
