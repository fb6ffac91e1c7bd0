#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Hands a figure over from its animator to the physics, and back.
class RagdollController : public Component {
public:
    virtual void EnablePhysics();
    /// Leaves the animator as it is.
    virtual void DisablePhysics();
    /// What falls.
    virtual Object& limpFigure() const { return object(); }

protected:
    void onStart() override { DisablePhysics(); }
};

/// Drops the rider and lets the horse run on.
class RagdollControllerHorse : public RagdollController {
public:
    /// The rider.
    Ref<Object> Human;

    void EnablePhysics() override;
    void DisablePhysics() override;
    Object& limpFigure() const override { return *Human; }
};

} // namespace dustmark
