/*
 * Eases the town's camera after the hero and, on request, flies it to a target and back. One quest
 * arrow object is reused from target to target: showing it moves it there and picks which of its
 * two triggers is live. A set _arrow means that a flight is under way, and onLateUpdate then
 * leaves the position to the tween until endFlight clears it.
 */
#include "game/arcade/camera_follow.h"

#include "engine/physics/collider.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/hero_controller_arcade.h"

namespace dustmark {
namespace {

template <class Kind>
Collider* colliderOf(const Object& object) {
    for (Component* component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component);
            collider && std::holds_alternative<Kind>(collider->shape()))
            return collider;
    return nullptr;
}

} // namespace

void CameraFollow::init() {
    // The public calls may come before onStart, so they run this too. A second run would read
    // _startPos from a camera that has already moved to the hero.
    if (std::exchange(_init, true))
        return;
    HeroControllerArcade& hero = *HeroControllerArcade::instance;
    hero.SetPositionStart();
    _startPos = object().localPosition();
    _arrow_quest = ArcadeSetting::Instanse->FindArrowQuest(ArcadeSetting::defaultQuestCode);
    _arrowColliderSpere = colliderOf<SphereShape>(*_arrow_quest);
    _arrowColliderBox = colliderOf<BoxShape>(*_arrow_quest);
    _arrow_quest->setActive(false);
    object().setLocalPosition(hero.object().localPosition() + _startPos);
}

// The pull is that of one step for each physics step, but spread over the frames: the hero is drawn between steps, and
// a camera that moved only with them would make him judder.
void CameraFollow::onLateUpdate() {
    if (_arrow)
        return;
    const float step = time().physicsStep;
    // With a speed of 5 and a step of 0.02 s the pull is 0.1 a step, so a frame of 0.04 s covers 1
    // - 0.9 * 0.9 = 0.19 of the gap.
    const float share = 1 - std::pow(1 - clamp01(_speedFollow * step), time().delta / step);
    const Vec3 wanted = HeroControllerArcade::instance->object().localPosition() + _startPos;
    object().setLocalPosition(lerp(object().localPosition(), wanted, share));
}

void CameraFollow::ShowArraw(const Object& arrow) {
    init();
    _arrow_quest->setPosition(arrow.position());
    _arrow_quest->setActive(true);
    const Collider* area = colliderOf<BoxShape>(arrow);
    _arrowColliderSpere->setEnabled(!area);
    _arrowColliderBox->setEnabled(area);
    if (area) {
        _arrowColliderBox->setShape(area->shape(), area->center());
        _arrow_quest->setRotation(arrow.rotation());
    }
}

void CameraFollow::HideArrow() {
    init();
    _arrow_quest->setActive(false);
}

void CameraFollow::FolowToArraw(Ref<Object> arrow) {
    init();
    if (!arrow)
        return;
    town().StopAllUiClick();
    ShowArraw(*arrow);
    _arrow_quest->child("Arrow").setActive(true);
    const Vec3 here = object().localPosition();
    // A flight that takes over from another returns to where that one began.
    if (!_arrow)
        _oldPos = here;
    _arrow = arrow;
    const Vec3 view = withY(arrow->localPosition() + _offsetToArrow, here.y);
    _flight.kill();
    // The second leg is given view as its start, since the camera is not there yet when the
    // sequence is built.
    _flight = tween::sequence(object())
                  .append(flyTo(view, here))
                  .appendInterval(_timeWaitFollowToArrow)
                  .append(flyTo(_oldPos, view))
                  .onComplete([this] { endFlight(); });
}

Tween CameraFollow::flyTo(Vec3 position, Vec3 from) {
    // By speed, 30 units at a _timeToArrowMove of 10 take 3 s; otherwise a leg lasts
    // _timeToArrowMove whatever its length.
    const float duration = _useSpeedBase ? distance(from, position) / _timeToArrowMove : _timeToArrowMove;
    return tween::localMove(object(), position, duration).ease(_easeFlyResursPart);
}

void CameraFollow::endFlight() {
    _arrow->setActive(false);
    _arrow = nullptr;
    town().StartAllUiClick();
}

} // namespace dustmark
