/*
 * Brings buttons on screen in three ways, each a component that tweens its own object. Two run a
 * coroutine that waits before anything moves: a set time, or until the lobby is in view. The third
 * stores its resting x at creation, steps aside, and slides back to it at start.
 */
#include "game/ui/behaviours/entrances.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/services/ads_button_guards.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark {
namespace {

constexpr float offScreen = 300;

} // namespace

Routine Tweener::enter() {
    // The button's name goes in before the first wait and is cleared only when the entrance
    // completes, the moment at which the button itself turns interactable.
    if (_forBlock)
        _forBlock->BlockOtherScript = name();
    auto& group = object().get<ui::Group>();
    object().get<ui::Button>().interactable = false;
    if (StartAlhpaZero)
        group.alpha = 0;
    if (TimeWaitToStart > 0)
        co_await seconds(TimeWaitToStart);

    const Tween entrance = TweenType == TweenTypeEnim::ALPHA ? tween::fade(group, 1, TimeWork)
                                                             : tween::scale(object(), Vec3{1.f}, TimeWork);
    entrance.unscaled().ownedBy(*this).onComplete([this] {
        if (_forBlock)
            _forBlock->BlockOtherScript.clear();
        object().get<ui::Button>().interactable = true;
    });
}

Routine LobbyBtnAppearanceTween::jumpOut() {
    co_await seconds(0.6f);
    // Under a step's overlay it would only take the eye from what the step shows, and behind another page no one
    // would see it.
    const auto inView = [] {
        // With no footer registered, the lobby counts as being in view.
        const Ref<FooterBtnController>& footer = EntitiesLocator::Instance().footerController;
        return !TutorialBlockWindow::anyShown() &&
               (!footer || footer->openPage() == FooterBtnController::TypeBtnEnum::scope);
    };
    while (!inView())
        co_await endOfFrame();
    Object& button = object();
    auto& rect = button.get<ui::Rect>();
    const Vec2 home = rect.anchoredPosition();
    // Growth and the move 80 units left start at time 0, during the punch's 0.25-second delay; the
    // return is appended, so it follows the punch.
    tween::sequence(button)
        .append(tween::punchRotation(button, {0, 0, 15}, 1.2f, 5).delay(0.25f))
        .insert(0, tween::scale(button, Vec3{1.3f}, 0.25f))
        .insert(0, tween::anchoredMove(rect, home - Vec2{80, 0}, 0.18f))
        .append(tween::anchoredMove(rect, home, 0.15f))
        .join(tween::scale(button, Vec3{1.f}, 0.15f));
}

void LobbyTweenBtnGroop::onCreate() {
    auto& rect = object().get<ui::Rect>();
    _startPosX = rect.anchoredPosition().x;
    // A LEFT group resting at x = 40 waits at -260.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{Types == TypeEnum::LEFT ? -offScreen : offScreen, 0});
}

void LobbyTweenBtnGroop::onStart() {
    auto& rect = object().get<ui::Rect>();
    tween::anchoredMove(rect, {_startPosX, rect.anchoredPosition().y}, TimeTween);
}

} // namespace dustmark
