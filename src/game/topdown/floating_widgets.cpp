/*
 * Runs two canvas widgets. The bar keeps one state that showing, hiding and the frame update all
 * consult: a fade sets it at its start and again at its end, while the update follows the target
 * and starts the automatic hide. `Init` has to come first, since it finds the group, the camera
 * and the moving child that the rest uses. The hit text needs a single call, which places it,
 * plays a sequence and destroys the object.
 */
#include "game/topdown/floating_widgets.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace dustmark {

void BarRotation::Init() {
    _group = object().get<ui::Group>();
    _camera = Camera::main();
    _overScreen = ui::rootCanvasOf(object())->space == ui::Canvas::Space::Screen;
    rotObj = object().child(0);
    rotObj->setRotation(_overScreen ? Quat{} : _camera->object().rotation());
    object().setLocalScale(1);
    if (showOnEnable)
        Show(0);
}

void BarRotation::Show(float _minShowTime) {
    // A zero leaves an earlier minimum in force.
    if (_minShowTime != 0)
        minShowTime = time().now + _minShowTime;
    if (ParentObj && object().parent() == ParentObj.get())
        object().setParent({});
    hideTimer = time().now;
    if (!isGoing())
        return;
    // The bar jumps to its target here, since the update only glides and would drag it in from its
    // old place.
    if (_overScreen)
        rotObj->setPose(screenPoint(), {});
    fade(1, BarShowTypes::InProgressOn, BarShowTypes::IsOn);
}

void BarRotation::Hide(float setDelay) {
    if (minShowTime <= time().now && !isGoing())
        fadeOut(setDelay);
}

void BarRotation::fadeOut(float delay) {
    fade(0, BarShowTypes::InProgressOff, BarShowTypes::IsOff).delay(delay);
}

Tween BarRotation::fade(float to, BarShowTypes meanwhile, BarShowTypes afterwards) {
    barShowState = meanwhile;
    tween::kill(*_group);
    return tween::fade(*_group, to, 0.2f).onComplete([this, afterwards] { barShowState = afterwards; });
}

void BarRotation::UpdateHealthBarFill(float currentHealth, float maxHealth) {
    fillImage->fillAmount = clamp01(currentHealth / maxHealth);
}

Vec3 BarRotation::screenPoint() const {
    return {Vec2{_camera->worldToScreen(ParentObj->position() + axis::up * offsetY)}, 0};
}

void BarRotation::onLateUpdate() {
    if (barShowState == BarShowTypes::IsOff)
        return;
    if (_overScreen)
        rotObj->setPosition(lerp(rotObj->position(), screenPoint(), time().delta * speed));
    else
        rotObj->setRotation(_camera->object().rotation());
    // After `Show(5)` with a `hideTime` of 2, this asks in every frame from second 2 on, and
    // `Hide` gives in at second 5.
    if (time().now > hideTimer + hideTime && barShowState == BarShowTypes::IsOn && !DoNotAutoHide)
        Hide(0);
}

void BarRotation::onDisable() {
    if (_group)
        tween::kill(*_group);
}

void HitText::onCreate() {
    object().setLocalScale(0);
}

void HitText::HitTextFly(const std::string& text) {
    object().translate(Vec3{rng().range(-0.5f, 0.5f), 1.5f, rng().range(-0.5f, 0.5f)});
    object().setRotation(Camera::main()->object().rotation());
    hitValue->text = text;
    // It grows until 0.15 seconds, fades from 0.5 to 0.8 and rises until 1.1, when the object
    // goes.
    tween::sequence(object())
        .insert(0, tween::scale(object(), Vec3{1}, 0.15f).ease(Ease::OutBack))
        .insert(0.1f, tween::moveY(object(), object().position().y + upValue, 1))
        .insert(0.5f, tween::fade(*canvasGroup, 0, 0.3f))
        .onComplete([this] { destroy(object()); });
}

} // namespace dustmark
