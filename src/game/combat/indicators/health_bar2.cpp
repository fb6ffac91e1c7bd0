/*
 * Places a health bar over a figure and animates its loss of health. Init() must come first: it
 * detaches the bar and records the offset and scale from which onLateUpdate() works out each
 * frame's pose. SetHealthAmount() moves the main bar at once and lets a shadow bar drain after it,
 * while SetActive() pops the body in or shrinks it away.
 */
#include "game/combat/indicators/health_bar2.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr float hiddenScale = 0.1f;
/// From this far away the bar is seen at the size that it was built with.
constexpr float referenceDistance = 1.29f;

void setProgress(Object& bar, float share) {
    share = clamp01(share);
    bar.setLocalScale({share, bar.localScale().y, bar.localScale().z});
    // The shift goes with the scale, so the bar empties towards one end: at a half it has scale
    // 0.5 and sits at 0.3.
    bar.setLocalPosition({0.6f * share, bar.localPosition().y, bar.localPosition().z});
}

} // namespace

void HealthBar2::Init(Camera& camera, Object& root, int level, bool isMaxLevel, int hitsToKill) {
    mainCamera = camera;
    humanRoot = root;
    // The index is held to 0 to 2, so three colours are needed.
    levelLabel->color = levelLabelColors[std::clamp(hitsToKill, 0, 2)];
    levelLabel->object().setActive(!isMaxLevel);
    maxLvlLabel->setActive(isMaxLevel);
    levelLabelText->text = toText(std::max(level, 1));
    healthAmount = shadowHealthAmount = 1;

    object().setParent({});
    rootOffset = object().position() - root.position();
    defaultScale = object().localScale();
    // An enemy that one hit kills starts without the progress bar, though SetHealthAmount() brings
    // it back.
    if (hitsToKill <= 1)
        progressBarBody->setActive(false);
    if (GameController::gameController->gameType == GameTypes::SlowBullet)
        object().setActive(false);
}

void HealthBar2::onLateUpdate() {
    if (!humanRoot || !mainCamera)
        return;
    const Object& eye = mainCamera->object();
    const Vec3 place = humanRoot->position() + rootOffset;
    const Vec3 sight = place - eye.position();
    object().setPose(place + (normalized(sight) + eye.forward()) * addZOffset, eye.rotation());

    const float apparentSize = referenceDistance / std::max(length(sight), 0.001f);
    // Dividing by apparentSize cancels the perspective beyond the limits. At 12.9 away the
    // apparent size is 0.1; with a minimum of 0.2 the bar is drawn at twice its scale.
    object().setLocalScale(defaultScale * std::clamp(apparentSize, minScreenSize, maxScreenSize) / apparentSize);
}

void HealthBar2::SetHealthAmount(float v, bool withAnim) {
    progressBarBody->setActive(true);
    healthAmount = v;
    setProgress(*barMain, v);

    // Read before the stop. A hit during a drain carries on without the 0.2 second pause.
    const bool wasDraining = static_cast<bool>(startedAnim);
    startedAnim.stop();
    if (withAnim)
        startedAnim = startRoutine(drainShadow(wasDraining ? 0 : 0.2f));
    else
        setProgress(*barShadow, shadowHealthAmount = v);
}

Routine HealthBar2::drainShadow(float delay) {
    if (delay > 0)
        co_await realSeconds(delay);
    // A full bar would drain in one second of real time. After healing the loop is skipped and the
    // shadow jumps up to the new value.
    while (shadowHealthAmount > healthAmount) {
        setProgress(*barShadow, shadowHealthAmount -= time().realDelta);
        co_await nextFrame();
    }
    setProgress(*barShadow, shadowHealthAmount = healthAmount);
}

void HealthBar2::SetActive(bool v, bool withAnim) {
    if (forceActive)
        return;
    // A body that is shrinking counts as hidden, so a call to show it pops it in again.
    const bool shown = body->active() && !deactivAnimStarted;
    if (!withAnim) {
        tween::kill(*body);
        deactivAnimStarted = false;
        body->setLocalScale(v ? 1 : hiddenScale);
        body->setActive(v);
    } else if (v && !shown) {
        popIn();
    } else if (!v && shown) {
        shrinkAway();
    }
}

void HealthBar2::popIn() {
    // Cancels a shrink under way, whose completion would otherwise switch the body off after it
    // was shown.
    tween::kill(*body);
    deactivAnimStarted = false;
    body->setActive(true);
    tween::scale(*body, Vec3{1.f}, 0.3f).ease(Ease::OutBounce);
}

void HealthBar2::shrinkAway() {
    tween::kill(*body);
    deactivAnimStarted = true;
    body->setLocalScale(1);
    tween::scale(*body, Vec3{hiddenScale}, 0.23f).ease(Ease::Linear).onComplete([this] {
        body->setActive(false);
        deactivAnimStarted = false;
    });
}

} // namespace dustmark
