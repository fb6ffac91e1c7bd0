#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/services/purchase_helper.h"

namespace dustmark {

class GameController;
class UIResourceParticlesFx;
namespace ui {
class Button;
class Text;
} // namespace ui

/// The in-app shop's window, with its two daily bundles. The footer makes one each time its page opens.
/// Its children "MONEY_count", "GOLD_count" and "CARD_win_count" each hold an "Image_end", which flights aim at.
class InAppShopUi : public Component {
public:
    using PurchaseTypeEnum = PurchaseHelper::PurchaseTypeEnum;

    static inline Ref<InAppShopUi> Instance;

    /// The block that offers the removal of advertisements.
    Ref<Object> _noAdsWindow;
    Ref<ui::Text> _globalTimer;
    /// Each has the children "Text_timer", "Button_money", "Text_count" and "Frame/Icon".
    Ref<Object> _dailyFreeBundle, _dailyDiscountBundle;
    Ref<UIResourceParticlesFx> particlesFx;
    /// Money and gold.
    std::array<TexturePtr, 2> _freeImage;
    /// Cards, gold and money.
    std::array<TexturePtr, 3> _discountImage;

    // Each credits a bought pack and opens the claim window.
    void SetMoneyBuy(PurchaseTypeEnum type, int val);
    void SetGoldBuy(PurchaseTypeEnum type, int val);
    void SetCardBuy(PurchaseTypeEnum type, int val);
    void SetDicountBuy(PurchaseTypeEnum type, int val);

    /// These two take away an offer that has been bought.
    void CheckBuyNoAds();
    void hideBoughtDiscount();

    void ClimeFree();
    void Close();

    Object& counterIconOf(PurchaseHelper::RewardTypeClaim kind) const;

    /// Before the purchase buttons, one of which it gives the day's product.
    int order() const override { return -1; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void SetDailyTypeRevard();
    bool freeBundleIsMoney() const { return _dayOfRevard % 2 != 0; }
    int freeAmount() const;
    void openClaimWindow(PurchaseTypeEnum type, int val);

    Ref<GameController> _gc;
    Ref<ui::Text> _timerDailyFree, _timerDailyDiscount;
    Ref<ui::Button> _dailyFreeBtn, _dailyDiscountBtn;
    float _timeUpdateTimer = 0;
    int _dayOfRevard = 0;
    std::string _timeString;
};

} // namespace dustmark
