#pragma once

#include "engine/scene/object.h"

// What falls on figures, and the volumes that a trap or a blast starts. Passers-by are safe from all of them.
namespace dustmark {

/// A trap, with the children "trigger" (what is shot at), "visualObject" (what falls) and perhaps "killBox" and
/// "saveArea".
class TrapsActivation : public Component {
public:
    /// The trap of a collider's object that is tagged "traps".
    static TrapsActivation& of(const Object& part) { return part.parent()->parent()->get<TrapsActivation>(); }

    void activateTrap();
    bool isArmed() const { return !_sprung; }

private:
    bool _sprung = false;
};

/// Once started, it kills the figures in it.
class KillBoxCollider : public Component {
public:
    /// Seconds that it lasts from its first contact.
    float destroyTime = 5;

    void activation() { _start = true; }
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;

private:
    bool _start = false;
    bool _touched = false;
};

/// Once started, it makes the alarmed bandits in it stop and fire.
class SaveArea : public Component {
public:
    bool start = false;

    void activation() { start = true; }
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
};

/// A heavy body that kills whom it falls on.
class KillEnemy : public Component {
public:
    Ref<Collider> colliderTrigger;
    /// Below this height it is harmless.
    float _offColliderDistance = 1.5f;

    void onTriggerEnter(Collider& other) override;

private:
    void onPhysicsStep() override;

    bool _start = false;
};

/// Springs or starts the trap, kill box or safe area that a blast has reached; anything else is left alone.
void setOffByBlast(const Object& reached);

} // namespace dustmark
