#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/services/purchase_helper.h"

namespace dustmark {

namespace ui {
class Image;
}

/// Shows a bought pack, which has been credited already, until the player takes it.
class ClaimWindowsUI : public Component {
public:
    using RewardTypeClaim = PurchaseHelper::RewardTypeClaim;
    /// By pack number.
    using PackPictures = std::array<TexturePtr, PurchaseHelper::packsPerKind>;

    Ref<ui::Image> _imgIcon;
    PackPictures _moneyIcons, _goldIcons, _cardIcons;
    /// The first two hold a text; the third has one under each of its children "1", "2" and "3".
    Ref<Object> _moneyObj, _goldObj, _cardObj;

    void Init(PurchaseHelper::PurchaseTypeEnum purchaseType, int val);
    void ClaimBtn();

private:
    PurchaseHelper::PurchaseTypeEnum _ptype = PurchaseHelper::PurchaseTypeEnum::empty;
};

} // namespace dustmark
