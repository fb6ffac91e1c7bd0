/*
 * Polls the level's damage timer every frame and draws it in two ways. The older bar narrows with
 * the share that is left, while the newer image fills with the share that is used up and starts a
 * clip once full. The newer one hides itself at the start and waits for OnAttemptEvent, or
 * destroys its object when it is not enabled.
 */
#include "game/combat/indicators/timer_hero_hit_bar.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr float barHeight = 20;

/// The share of the enemy-fire timer that is left.
float safeShare() {
    // The clamp bounds the timer and not the quotient, so the result can pass 1; the bar's width
    // is therefore clamped again. A timer of 2 with a limit of 4 gives 0.5, or 200 of a maxSize of
    // 400.
    const GameController& level = *GameController::gameController;
    return std::clamp(level.HeroController()->TimerToDamageHeroInner, 0.f, 50.f) / level.TimeToDamageHero;
}

Ref<CameraControll> aimRig() {
    return GameController::gameController->CameraController();
}

} // namespace

void TimerHeroHitBar::onStart() {
    rectTransform->setSize({0, barHeight});
}

void TimerHeroHitBar::onUpdate() {
    if (!aimRig() || !aimRig()->IsFirstShoot())
        return;
    rectTransform->setSize({maxSize * clamp01(safeShare()), barHeight});
    barImage->color = lerp(badColor, goodColor, safeShare());
}

void TimerHeroHitBarNew::onStart() {
    // Read before any clip has turned the parent, since reset returns to it.
    _startRotation = _image->object().parent()->localRotation();
    object().setActive(false);
    if (_isEnable)
        GameController::gameController->OnAttemptEvent.subscribe(*this, &TimerHeroHitBarNew::show);
    else
        destroy(object());
}

void TimerHeroHitBarNew::show() {
    object().setActive(true);
    GameController::gameController->OnAttemptEvent.unsubscribe(*this);
}

void TimerHeroHitBarNew::onUpdate() {
    const bool aiming = aimRig() && aimRig()->OperState == CameraControll::StateOperType::aiming;
    _image->fillAmount = aiming ? 1 - safeShare() : 0;
    if (_image->fillAmount < 1) {
        // Leaving the aim sets the fill to 0, so it ends the flash too.
        reset();
    } else if (!std::exchange(_isFull, true)) {
        // The exchange lets this run only in the first full frame; otherwise the clip would
        // restart in each one.
        _anim->setEnabled(true);
        _ray->setActive(true);
        _anim->play("Hit_att");
    }
}

void TimerHeroHitBarNew::reset() {
    _isFull = false;
    if (_ray->active()) {
        _anim->stop();
        _anim->setEnabled(false);
        _ray->setActive(false);
    }
    // A clip that is stopped midway leaves the parent turned or scaled, so both are put back.
    Object& holder = *_image->object().parent();
    holder.setLocalRotation(_startRotation);
    holder.setLocalScale(_startScale);
}

} // namespace dustmark
