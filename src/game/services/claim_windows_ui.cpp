/*
 * Fills the claim window for one type of pack and hands that type to the purchaser when the player
 * takes it. Init has to run before the button can be pressed, because the type stays empty until
 * then.
 */
#include "game/services/claim_windows_ui.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/entities_locator.h"
#include "game/core/number_formatting_utils.h"
#include "game/services/purchaser.h"
#include "game/ui/footer/footer_btn_controller.h"

namespace dustmark {
namespace {

/// A pack on sale is a little larger than the first, and looks like the second.
constexpr int salePicture = 1;

void showAmount(const Object& holder, int amount) {
    holder.getInChildren<ui::Text>().text = NumberFormattingUtils::FormatToRoundString(amount);
}

} // namespace

void ClaimWindowsUI::Init(PurchaseHelper::PurchaseTypeEnum purchaseType, int val) {
    _ptype = purchaseType;
    const auto pack = PurchaseHelper::packOf(purchaseType);
    if (!pack)
        return;
    // Pack numbers start at 1 and pictures at 0, so pack 3 takes picture 2, while a pack on sale
    // takes picture 1 whatever its number.
    const int picture = pack->onSale ? salePicture : pack->number - 1;
    _moneyObj->setActive(pack->kind == RewardTypeClaim::money);
    _goldObj->setActive(pack->kind == RewardTypeClaim::gold);
    _cardObj->setActive(pack->kind == RewardTypeClaim::card);
    switch (pack->kind) {
    case RewardTypeClaim::money:
        _imgIcon->picture = _moneyIcons.at(picture);
        showAmount(*_moneyObj, val);
        break;
    case RewardTypeClaim::gold:
        _imgIcon->picture = _goldIcons.at(picture);
        showAmount(*_goldObj, val);
        break;
    case RewardTypeClaim::card:
        _imgIcon->picture = _cardIcons.at(picture);
        // The value is the total over the colours; the integer division drops any remainder.
        for (const char* colour : {"1", "2", "3"})
            showAmount(_cardObj->child(colour), val / PurchaseHelper::cardColours);
        break;
    }
}

void ClaimWindowsUI::ClaimBtn() {
    EntitiesLocator::Instance().purchaser->ClaimReward(_ptype);
    FooterBtnController::slideBack();
    // Hidden first, so that the window is out of sight however soon destroy takes effect.
    object().setActive(false);
    destroy(object());
}

} // namespace dustmark
