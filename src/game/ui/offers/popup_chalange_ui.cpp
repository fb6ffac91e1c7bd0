/*
 * Runs the offer of one challenge from its opening to the player's answer. Init fills in the texts
 * and connects the two buttons, and the first answer disconnects both. "Later" plays the closing
 * animation, whose end event tells the game controller and destroys the offer; "try now" hands
 * over to the controller at once, by the kind of challenge. The lobby's right-hand buttons have
 * their tween switched off meanwhile.
 */
#include "game/ui/offers/popup_chalange_ui.h"

#include "engine/animation/animator.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/behaviours/entrances.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void PopupChalangeUi::onCreate() {
    const Object& canvas = EntitiesLocator::Instance().mainUI->object();
    // Kept for AnimationOutEnd, which switches the tween on again.
    _rightButtonGroupTween = canvas.child("Buttons/RightButtons").get<LobbyTweenBtnGroop>();
    _rightButtonGroupTween->setEnabled(false);
}

void PopupChalangeUi::Init(TypeChalange typeGame) {
    TypeGame = typeGame;
    _laterBtn->pressed.replace(*this, &PopupChalangeUi::LaterClick);
    _tryNow->pressed.replace(*this, &PopupChalangeUi::TryNowClick);
    const auto look = std::ranges::find(_chalangeTypeSettingUi, TypeGame, &DataTypeChalangeUi::TypeWindows);
    // A kind without an entry keeps the text and picture that the scene object came with.
    if (look != _chalangeTypeSettingUi.end()) {
        _description->text = look->description;
        _ikon->picture = look->ImageBack;
    }
    StaticSetting::ChallaneEventOpen("mini");
}

// Called first by both answers, so a second press during the closing animation neither reports nor
// acts again.
void PopupChalangeUi::dropAnswers() {
    _laterBtn->pressed.removeListener(*this, &PopupChalangeUi::LaterClick);
    _tryNow->pressed.removeListener(*this, &PopupChalangeUi::TryNowClick);
}

void PopupChalangeUi::LaterClick() {
    dropAnswers();
    object().get<Animator>().play("Popup_out");
    StaticSetting::ChallaneEventClose("btn_close", "mini");
    FooterBtnController::slideBack();
}

// The end of the "later" path. LaterClick leaves the object alive so that the animation can play
// out, and the controller hears of the answer only now.
void PopupChalangeUi::AnimationOutEnd() {
    _rightButtonGroupTween->setEnabled(true);
    GameController::gameController->PopupClickLater(TypeGame);
    destroy(object());
}

void PopupChalangeUi::TryNowClick() {
    dropAnswers();
    GameController& controller = *GameController::gameController;
    switch (TypeGame) {
    case TypeChalange::Curve_bullet:
        StaticSetting::ChallaneEventClose("curve_bullet", "mini");
        controller.PopupSlowBullerTryNow();
        break;
    case TypeChalange::Shooter:
        StaticSetting::ChallaneEventClose("shooter", "mini");
        controller.PopupShooterTryNow();
        break;
    case TypeChalange::DeathMatch:
        StaticSetting::ChallaneEventClose("deathMatch", "mini");
        controller.PopupDeathMatchTryNow();
        break;
    case TypeChalange::None: break;
    }
}

} // namespace dustmark
