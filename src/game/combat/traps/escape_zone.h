#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class GameController;
class Human;

/// The trigger volume "Escape_Zone": the level is lost soon after the target reaches it. Its child "pointToGo" is
/// where the camera then goes to see him off.
class EscapeZone : public Component {
public:
    float waitToLose = 2;

    void DevEscapeLose();
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;

private:
    void onCreate() override;
    Routine loseLevel();
    Routine glideToTarget();
    Routine makeTargetFight();

    Ref<GameController> _gc;
    Ref<Object> _tar;
    Ref<Human> _target;
    bool _end = false;
};

/// The pulsing arrow over a target who may escape.
class PitBossArrowBeh : public Component {
public:
    /// The arrow leaves its parent and keeps its offset from `followed`.
    void Init(Object& followed);

private:
    void onLateUpdate() override;

    Ref<Object> root;
    Ref<Object> camera;
    Vec3 offset;
};

} // namespace dustmark
