/*
 * Binds a shop button to a product: price and amount go in, a tap starts the purchase, and a
 * completed pack sends icons flying to its counter. Until the store is initialised the button
 * stays disabled.
 */
#include "game/services/purchase_btn.h"

#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/number_formatting_utils.h"
#include "game/services/in_app_shop_ui.h"
#include "game/services/purchaser.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {
namespace {

constexpr int burstIcons = 10;
/// In the order of `RewardTypeClaim`.
constexpr std::array currencies{CurrencyType::Cash, CurrencyType::Gold, CurrencyType::CharCardAll};

} // namespace

void PurchaseBtn::InitAgeen() {
    _btn = object().get<ui::Button>();
    _purchase = EntitiesLocator::Instance().purchaser;
    if (_purchase->IsInitialized()) {
        setUp();
        return;
    }
    showPrice("----");
    _btn->interactable = false;
    _purchase->AddOnInitializedListener(*this, [this] { setUp(); });
}

void PurchaseBtn::setUp() {
    // An empty id leaves the price and count texts untouched.
    if (PurchaseId != PurchaseHelper::PurchaseTypeEnum::empty) {
        showPrice(_purchase->GetPrice(PurchaseId));
        if (const Object* count = object().parent()->findChild("Text_count"))
            count->get<ui::Text>().text =
                NumberFormattingUtils::FormatToRoundString(PurchaseHelper::GetRewardCount(PurchaseId));
    }
    // InitAgeen can run more than once, so the old subscription goes first; otherwise one purchase
    // would launch several bursts.
    Purchaser::OnPurchaseComplited().unsubscribe(*this);
    Purchaser::OnPurchaseComplited().subscribe(*this, &PurchaseBtn::onPackTaken);
    _btn->pressed.replace(*this, &PurchaseBtn::buy);
    _btn->interactable = true;
}

void PurchaseBtn::showPrice(std::string price) {
    object().getInChildren<ui::Text>().text = std::move(price);
}

void PurchaseBtn::buy() {
    log::info("PurchaseBtn real buy");
    _purchase->BuyOne(PurchaseId);
}

// The event is shared by the purchase buttons, so each one ignores other products. Ad removal is
// not a pack and has no icons to fly.
void PurchaseBtn::onPackTaken(PurchaseHelper::PurchaseTypeEnum product) {
    const auto pack = PurchaseHelper::packOf(product);
    if (product != PurchaseId || !pack || !particlesFx)
        return;
    // The kind is the index into currencies: gold is 1 and gives CurrencyType::Gold.
    particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::Blast,
                                {.particlesCount = burstIcons,
                                 .type = currencies.at(static_cast<std::size_t>(pack->kind)),
                                 .from = object().parent()->child("Frame/Icon"),
                                 .to = InAppShopUi::Instance->counterIconOf(pack->kind)});
}

} // namespace dustmark
