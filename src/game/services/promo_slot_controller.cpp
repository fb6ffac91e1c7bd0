/*
 * Advertises one of two games, chosen by the level's parity, and sends impressions and taps to the
 * attribution service.
 */
#include "game/services/promo_slot_controller.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "platform/analytics.h"

namespace dustmark {
namespace {

constexpr int lastLevelWithoutPromotion = 10;

} // namespace

void PromoSlotController::onCreate() {
    Instance = this;
    const int level = GameController::gameController->CurrLevel;
    // Level 10 is still refused; 11 is the first that can show.
    if (_off || level <= lastLevelWithoutPromotion) {
        // Instance is already set, so an impression may still be requested; this flag stops it.
        _canShow = false;
        object().setActive(false);
        destroy(object());
        return;
    }
    // Level 12 shows _quillan and level 13 _torvash.
    _isQuillan = level % 2 == 0;
    _quillan->setActive(_isQuillan);
    _torvash->setActive(!_isQuillan);
    // Both ids are filled in, and storeLink picks one at compile time.
    _androidLink = _isQuillan ? "Quillan" : "Torvash";
    _iosLink = _isQuillan ? "id7305518842" : "id8461907253";
    _btn->pressed.replace(*this, &PromoSlotController::OnClick);
}

const std::string& PromoSlotController::storeLink() const {
#ifdef __APPLE__
    return _iosLink;
#else
    return _androidLink;
#endif
}

void PromoSlotController::SendRecordCrossPromoteImpression() {
    if (_canShow)
        services::attribution().recordCrossPromoteImpression(storeLink(), _companyName, _parametersAppflyer);
}

void PromoSlotController::OnClick() {
    StaticSetting::CrossPromoEventClick(_isQuillan ? "quillan" : "torvash");
    services::attribution().attributeAndOpenStore(storeLink(), _companyName, _parametersAppflyer);
}

} // namespace dustmark
