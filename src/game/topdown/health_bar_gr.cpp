/*
 * Shows health as two scaled strips: red jumps to the new fraction and orange creeps after it.
 * Showing and hiding go through one scale tween on the container, while the trail runs in a
 * sequence of its own. The frame update turns the bar to the camera and acts on the hide time,
 * both only while the bar counts as on.
 */
#include "game/topdown/health_bar_gr.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace dustmark {

namespace {

constexpr float popSeconds = 0.1f;
constexpr float trailSeconds = 2;
constexpr float trailSharePerFrame = 0.05f;

} // namespace

void HealthBarGr::onCreate() {
    container = object().child(0);
    mainCamera = Camera::main();
    container->setActive(false);
}

void HealthBarGr::Show() {
    hideTimer.reset();
    if (std::exchange(isHealthBarOn, true))
        return;
    container->setActive(true);
    resize(0, 1);
}

void HealthBarGr::UpdateHealthBar(float health, float startHealth, float showTime) {
    // Has to come before red changes. On a drop from 1 to 0.3, orange starts at 1, stands at 0.965
    // after one frame and has about 5% of the gap left after 60.
    _orange->setLocalScale(_red->localScale());
    _red->setLocalScale({clamp01(health / startHealth), 1, 1});
    isHealthBarOn = true;

    healthSequence.kill();
    healthSequence = tween::sequence(*this).append(tween::value(*this, 0.f, 1.f, trailSeconds, [this](float) {
        _orange->setLocalScale({lerp(_orange->localScale().x, _red->localScale().x, trailSharePerFrame), 1, 1});
    }));
    if (showTime != 0)
        healthSequence.appendInterval(showTime).appendCallback([this] { HideNow(); });
}

void HealthBarGr::HideNow() {
    isHealthBarOn = false;
    hideTimer.reset();
    resize(1, 0).onComplete([this] { container->setActive(false); });
}

void HealthBarGr::SetHideTimer(float timer) {
    // Set it after `Show`, which clears it.
    hideTimer = time().now + timer;
}

// Replaces the running change, so that a bar shown while it shrinks is not hidden when that ends.
Tween HealthBarGr::resize(float from, float to) {
    tween::kill(*container);
    container->setLocalScale(from);
    return tween::scale(*container, Vec3{to}, popSeconds);
}

void HealthBarGr::onLateUpdate() {
    if (!isHealthBarOn)
        return;
    if (mainCamera)
        container->setRotation(mainCamera->object().rotation());
    if (hideTimer && *hideTimer <= time().now)
        HideNow();
}

} // namespace dustmark
