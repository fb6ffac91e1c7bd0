#pragma once

#include "engine/scene/component.h"
#include "game/services/purchase_helper.h"
#include "platform/store.h"

namespace dustmark {

/// A level scene's link to the app store: it connects once per launch, starts purchases and hears the answers.
/// `EntitiesLocator` knows the scene's one.
class Purchaser : public Component, public StoreListener {
public:
    using PurchaseTypeEnum = PurchaseHelper::PurchaseTypeEnum;
    enum class BuyTypeEnum { none, buy };

    /// The player has taken a bought pack in the claim window.
    static Event<PurchaseTypeEnum>& OnPurchaseComplited();

    bool IsInitialized() const;
    /// Called once when the store becomes ready, unless `owner` is gone by then.
    void AddOnInitializedListener(Entity& owner, std::function<void()> callback);
    /// "4.99 USD"; empty while the store does not know it.
    std::string GetPrice(PurchaseTypeEnum typeP) const;

    BuyTypeEnum BuyType() const { return _buyType; }
    void BuyOne(PurchaseTypeEnum types);
    void BuyProductID(const std::string& productId);
    void ClaimReward(PurchaseTypeEnum typeP) { OnPurchaseComplited()(typeP); }

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    Delivery ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, const std::string& reason) override;

    /// After the level controller, and before the interface that asks for it.
    int order() const override { return -50; }

private:
    void onCreate() override;
    void onStart() override;

    void setBuyType(BuyTypeEnum mode);

    BuyTypeEnum _buyType = BuyTypeEnum::none;
    Event<> onInitializedEvent;
};

} // namespace dustmark
