/*
 * Handles the hero's work at trees and rocks, his shooting and what he holds. scanReach keeps
 * _resursArray as the list of nodes within reach; lookForWork chooses a tool from it, and the
 * animation event ExtractEndAnim strikes the nodes in it. lookForTarget keeps or replaces
 * _targetShooting, and keepShooting turns to it and fires on a timer. Showing a tool hides the
 * pistols and the other way round, while SetStateAndAnim sets the layer weights that go with each
 * state.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/resurs_controller.h"
#include "game/arcade/sound_controller_arcade.h"

namespace dustmark {
namespace {

// The animator's layers.
constexpr const char* toolLayer = "Right_Hand_Axe";
constexpr const char* pistolsLayer = "Pistol Idle Dual";
constexpr const char* aimLayer = "Pistol Aim Idle";
constexpr const char* leftShotLayer = "Pistol Shoot LH";
constexpr const char* rightShotLayer = "Pistol Shoot RH";

constexpr int framesBetweenScans = 5;
constexpr float shotForce = 130;

} // namespace

// ---- Trees and rocks.

void HeroControllerArcade::scanReach() {
    // Counts down from 5 to 0 between scans, so distances are measured in one frame out of six.
    if (_innerToCheckDistResurs-- > 0)
        return;
    _innerToCheckDistResurs = framesBetweenScans;
    for (const Ref<ResursController>& node : _allResursInLevel) {
        if (!node)
            continue;
        const bool near = distance(node->object().position(), object().position()) < node->DistToHit;
        // The exchange stores the new nearness and yields the old one. The list changes only on a
        // crossing, which keeps a node from being added twice.
        if (near == std::exchange(node->InCollider, near))
            continue;
        if (near)
            _resursArray.push_back(node);
        else
            std::erase(_resursArray, node);
    }
}

ResursController* HeroControllerArcade::nearestFullNode() const {
    ResursController* nearest = nullptr;
    const auto wayTo = [&](const ResursController& node) {
        return distance(node.object().position(), object().position());
    };
    // Empty nodes are passed over, the first of two equally near ones is kept, and the result is
    // null when none is full.
    for (const Ref<ResursController>& node : _resursArray)
        if (!node->IsEmpty() && (!nearest || wayTo(*node) < wayTo(*nearest)))
            nearest = node.get();
    return nearest;
}

void HeroControllerArcade::lookForWork() {
    // Takes the first fitting node in the list, which need not be the nearest.
    const auto node = std::ranges::find_if(_resursArray, [](const Ref<ResursController>& near) {
        return !near->IsEmpty() && town().HaveTool(near->NeedToolToExtract);
    });
    if (node == _resursArray.end())
        return;
    SetStateAndAnim(HeroState::extract);
    // The cast goes by number, so ToolsTypeEnum must agree with ToolsTypes: 0 for none, 1 for axe,
    // 2 for pickAxe.
    ShowTools(static_cast<ToolsType::ToolsTypes>((*node)->NeedToolToExtract));
    startRoutine(turnToNode());
}

Routine HeroControllerArcade::turnToNode() {
    // Read once before the turn, since the nearest full node may change while he turns.
    const Vec3 spot = nearestFullNode()->object().position();
    for (float elapsed = 0; elapsed < 0.3f; elapsed += time().delta) {
        turnTowards(spot - object().position(), 0.1f);
        co_await nextFrame();
    }
}

void HeroControllerArcade::ExtractEndAnim() {
    ToolsTypeEnum struckWith = ToolsTypeEnum::NONE;
    for (const Ref<ResursController>& node : _resursArray) {
        // Asked before the blow, which may empty the node. Each node in reach is struck, but only
        // a full one sets the sound, and the last such one decides it.
        if (!node->IsEmpty())
            struckWith = node->NeedToolToExtract;
        node->ExtractOne(GetDamageTools());
    }
    if (struckWith == ToolsTypeEnum::NONE)
        return;
    const char* blow = struckWith == ToolsTypeEnum::PICK ? "sound/Arcade_sounds/Stone_" : "sound/Arcade_sounds/Chop_";
    townSound::play(fmt::format("{}{}", blow, rng().range(1, 4)));
}

// ---- Shooting.

Object* ShootingTargetController::GetTarget(float maxDist, const HeroControllerArcade& hero) const {
    Object* nearest = nullptr;
    float shortest = infinity;
    for (Object* target : object().childrenView()) {
        const float way = distance(target->position(), hero.object().position());
        if (way <= maxDist && way < shortest) {
            nearest = target;
            shortest = way;
        }
    }
    return nearest;
}

// A target in reach is kept even if another comes nearer; lookForTarget searches again only when
// it is gone or too far away.
bool HeroControllerArcade::targetInReach() const {
    return _targetShooting && distance(_targetShooting->position(), object().position()) <= _shootingRaduisFind;
}

void HeroControllerArcade::lookForTarget(HeroState shooting) {
    if (targetInReach())
        return;
    // May store null, by which keepShooting knows that it has to leave the shooting state.
    _targetShooting = ShootingTargetController::Instance->GetTarget(_shootingRaduisFind, *this);
    if (_targetShooting) {
        ShowPistol();
        SetStateAndAnim(shooting);
    }
}

void HeroControllerArcade::keepShooting() {
    lookForTarget(_heroState);
    if (!_targetShooting)
        SetStateAndAnim(_heroState == HeroState::shootRun ? HeroState::walk : HeroState::idle);
    // The timer also runs in the frame in which the target is lost, so fire checks for one before
    // it pushes.
    if (_shootingTimePausedInner > 0)
        _shootingTimePausedInner -= time().delta;
    else
        fire();
    if (_targetShooting)
        turnTowards(_targetShooting->position() - object().position(), 0.05f);
}

void HeroControllerArcade::fire() {
    // Keeps the hand of this shot, as the next line already names the other one for the shot to
    // come.
    const bool left = _shootingHandLeftOrRight == "left";
    _shootingHandLeftOrRight = left ? "right" : "left";
    _animator->setLayerWeight(leftShotLayer, left ? 1 : 0);
    _animator->setLayerWeight(rightShotLayer, left ? 0 : 1);
    _animator->playFrom("Pistol_Shoot_Dual", 0, _animator->layerIndex(left ? leftShotLayer : rightShotLayer));
    (left ? _revolverLeft : _revolverRight)->getInChildren<ParticleSystem>().play();
    if (_targetShooting)
        _targetShooting->get<Body>().addForce(normalized(_targetShooting->position() - object().position()) *
                                              shotForce);
    _shootingTimePausedInner = _shootingTimePaused;
}

// ---- What he holds.

void HeroControllerArcade::HideAllTools() {
    for (Object* tool : _toolsCont->childrenView())
        tool->setActive(false);
    _animator->setLayerWeight(toolLayer, 0);
    _toolsInHand = false;
}

void HeroControllerArcade::ShowTools(ToolsType::ToolsTypes type) {
    HideAllTools();
    HidePistol();
    if (type == ToolsType::ToolsTypes::none)
        return;
    const bool pick = type == ToolsType::ToolsTypes::pickAxe;
    _toolsCont->child(pick ? "pickaxe" : "axe").setActive(true);
    _animator->setBool("pickaxe", pick);
    _toolsInHand = true;
}

void HeroControllerArcade::HidePistol() {
    _revolverLeft->setActive(false);
    _revolverRight->setActive(false);
    _revolverInHand = false;
    _animator->setBool("pistolInHeand", false);
    // The aim layer is not in this list; SetStateAndAnim clears it when the state changes.
    for (const char* layer : {pistolsLayer, leftShotLayer, rightShotLayer})
        _animator->setLayerWeight(layer, 0);
}

void HeroControllerArcade::ShowPistol() {
    HideAllTools();
    _revolverLeft->setActive(true);
    _revolverRight->setActive(true);
    _revolverInHand = true;
    _animator->setBool("pistolInHeand", true);
}

void HeroControllerArcade::SetStateAndAnim(HeroState state) {
    // A repeated state must stop here, as run asks for walk in step after step and would reset the
    // layers each time.
    if (std::exchange(_heroState, state) == state)
        return;
    _animator->setInteger("state", static_cast<int>(state));
    // The pistol layers start from 0 so that one state's weight does not linger in the next. The
    // tool layer is left out, because lowerTool fades it on idle.
    for (const char* layer : {aimLayer, rightShotLayer, leftShotLayer, pistolsLayer})
        _animator->setLayerWeight(layer, 0);
    switch (state) {
    case HeroState::idle:
        startRoutine(lowerTool());
        _animator->setLayerWeight(pistolsLayer, _revolverInHand ? 1 : 0);
        break;
    case HeroState::walk:
        if (_toolsInHand)
            _animator->setLayerWeight(toolLayer, 0.9f);
        else if (_revolverInHand)
            _animator->setLayerWeight(pistolsLayer, 0.5f);
        break;
    case HeroState::shoot:
    case HeroState::shootRun: _animator->setLayerWeight(aimLayer, 1); break;
    case HeroState::extract: break;
    }
}

// From a weight of 0.9 the loop takes off about 0.6 in 0.2 s, and the last line drops the rest.
// With no tool in hand the weight is 0 at once.
Routine HeroControllerArcade::lowerTool() {
    constexpr float duration = 0.2f, rate = 3;
    for (float elapsed = 0; _toolsInHand && elapsed < duration; elapsed += time().delta) {
        _animator->setLayerWeight(toolLayer, moveTowards(_animator->layerWeight(toolLayer), 0, rate * time().delta));
        co_await nextFrame();
    }
    _animator->setLayerWeight(toolLayer, 0);
}

} // namespace dustmark
