#pragma once

#include "engine/scene/object.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

class Animator;
class Body;
class ResursController;

/// Marks a tool's model.
class ToolsType : public Component {
public:
    enum class ToolsTypes { none, axe, pickAxe };

    ToolsTypes Type = ToolsTypes::none;
};

/// The hero of the town. He walks by the joystick, works trees and rocks when he stands by them, and fires at any
/// target within reach.
class HeroControllerArcade : public Component {
public:
    /// The values of the animator's integer "state".
    enum class HeroState { idle, walk, extract, shoot, shootRun };

    static inline Ref<HeroControllerArcade> instance;

    float _timeToCanSpendResurs = 0.5f;
    float _shootingRaduisFind = 7;
    float _shootingTimePaused = 0.5f;
    float _soundValueStep = 0.3f;
    /// Holds "axe" and "pickaxe".
    Ref<Object> _toolsCont;
    /// Each has a muzzle effect below it.
    Ref<Object> _revolverLeft, _revolverRight;
    Ref<Object> _heroSpawm;
    Ref<Object> Hat, Riffle;
    /// Where flying parts leave him and reach him.
    Ref<Object> InOutPointResurs;

    HeroState state() const { return _heroState; }
    /// Whether he has stood still for long enough to pay and to receive.
    bool CanSpendResurs() const { return _canSpendResurs; }
    /// Also tells the player when it is.
    bool BackPackIsFull(ResursTypeEnum type) const;
    float GetHeroSpeed() const;
    int GetDamageTools() const;
    /// No shot uses it: targets are only pushed.
    int GetDamageWeapon() const;

    /// For a second.
    void StopHero();
    void UpdataParamsHero();
    void SetPositionStart();

    void SetStateAndAnim(HeroState state);
    void ShowTools(ToolsType::ToolsTypes type);
    void HideAllTools();
    void ShowPistol();
    void HidePistol();
    /// Animation event: a blow lands.
    void ExtractEndAnim();

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

    void standStill();
    Vec3 run(Vec3 push);
    void turnTowards(Vec3 direction, float share);
    Routine waitUntilSettled();
    Routine footstep();
    Routine SwichRotationShootSpeed(float val);

    void scanReach();
    ResursController* nearestFullNode() const;
    void lookForWork();
    Routine turnToNode();

    bool targetInReach() const;
    void lookForTarget(HeroState shooting);
    void keepShooting();
    void fire();
    Routine lowerTool();

    Ref<Animator> _animator;
    Ref<Body> _body;
    HeroState _heroState = HeroState::idle;
    float _speedHero = 1;
    bool _canSpendResurs = false;
    bool _heroStopped = false;
    RoutineHandle _settling, _footstep, _directionBlend;

    Refs<ResursController> _allResursInLevel;
    /// Those within reach.
    Refs<ResursController> _resursArray;
    int _innerToCheckDistResurs = 0;
    bool _toolsInHand = false, _revolverInHand = false;

    Ref<Object> _targetShooting;
    float _shootingTimePausedInner = 0;
    /// The hand that fires next.
    std::string_view _shootingHandLeftOrRight = "left";
    /// 0 while he runs towards the target and 1 while away from it.
    float _lastDiractionShotSpeed = 0;
};

/// Each child of its object is something for the hero to shoot at, and has a body.
class ShootingTargetController : public Component {
public:
    static inline Ref<ShootingTargetController> Instance;

    /// The nearest one, or null.
    Object* GetTarget(float maxDist, const HeroControllerArcade& hero) const;

private:
    void onCreate() override { Instance = *this; }
};

} // namespace dustmark
