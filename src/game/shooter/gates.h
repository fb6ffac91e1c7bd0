#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dustmark {

/// Opens its lid after the level's last enemy, and bursts into coins when the hero comes near.
/// Child 0 has its collider, child 1 is the lid, and child 2 an effect that shows once that is open.
class Chest : public Component {
public:
    float sensRadius = 2;
    /// In coins.
    int reward = 1;
    /// Its children are the coins that are seen lying inside.
    Ref<Object> moneyContainer;

    /// Until it has paid.
    bool IsClosed() const { return isClosed; }

private:
    void onStart() override;
    Routine live();

    bool isClosed = true;
};

/// A level's exit.
class Gates : public Component {
public:
    static inline Ref<Gates> Instance;

    Ref<Object> fence1, fence2;
    float openAngle = 120;
    /// Optional; shown when the gates open.
    Ref<Object> arrowHint;

    /// A leaf's hinge points along its own z.
    static Quat leafRotation(float angle) { return euler(-90, 0, angle); }

    /// They open as soon as every chest has paid and every coin is collected.
    void OpenGates() { startRoutine(OpenGatesCor()); }

private:
    void onCreate() override;
    Routine OpenGatesCor();
};

} // namespace dustmark
