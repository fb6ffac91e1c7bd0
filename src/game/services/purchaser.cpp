/*
 * Links a level scene to the app store. On start it hands the store the catalogue, or only takes
 * over as listener when an earlier scene has already made the store ready. A purchase runs from
 * `BuyOne` through `BuyProductID` to the store, and the answer comes back in `ProcessPurchase` or
 * `OnPurchaseFailed`. The marks set by `BuyOne` stay until a delivered product has been granted
 * and reported.
 */
#include "game/services/purchaser.h"

#include "engine/base/text.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

using PurchaseHelper::PurchaseTypeEnum;

struct Claims {
    Event<PurchaseTypeEnum> taken;
};

const char* modeName(Purchaser::BuyTypeEnum mode) {
    return mode == Purchaser::BuyTypeEnum::buy ? "buy" : "none";
}

// Starts at `no_ads` (1), which leaves out `empty` (0), and includes `lastProduct` (22), so 22
// products are listed. A product that `packOf` knows as a pack can be bought again and is
// consumable; `no_ads` yields nothing there and is bought once. A new enumerator placed after
// `lastProduct` would not be offered.
std::vector<ProductDefinition> catalogue() {
    std::vector<ProductDefinition> products;
    for (int value = static_cast<int>(PurchaseTypeEnum::no_ads); value <= PurchaseHelper::lastProduct; ++value) {
        const auto product = static_cast<PurchaseTypeEnum>(value);
        products.push_back({PurchaseHelper::GetFullString(product),
                            PurchaseHelper::packOf(product) ? ProductType::Consumable : ProductType::NonConsumable});
    }
    return products;
}

} // namespace

Event<PurchaseTypeEnum>& Purchaser::OnPurchaseComplited() {
    return perLaunch<Claims>().taken;
}

void Purchaser::onCreate() {
    EntitiesLocator::Instance().purchaser = this;
}

// ---- The connection

void Purchaser::onStart() {
    log::info("Purchasing start");
    if (IsInitialized())
        services::store().setListener(*this);
    else
        services::store().initialize(catalogue(), *this);
}

bool Purchaser::IsInitialized() const {
    return services::store().isReady();
}

void Purchaser::AddOnInitializedListener(Entity& owner, std::function<void()> callback) {
    onInitializedEvent.subscribe(owner, std::move(callback));
}

void Purchaser::OnInitialized() {
    log::info("OnInitialized: Completed!");
    onInitializedEvent();
    // Emptied after the call, so that a later `OnInitialized` does not run the same callbacks
    // again.
    onInitializedEvent.clear();
}

void Purchaser::OnInitializeFailed(const std::string& reason, const std::string& message) {
    if (message.empty())
        log::info("OnInitializeFailed InitializationFailureReason:{}", reason);
    else
        log::info("OnInitializeFailed error={} message={}", reason, message);
}

std::string Purchaser::GetPrice(PurchaseTypeEnum typeP) const {
    const Product* product = services::store().findProduct(PurchaseHelper::GetFullString(typeP));
    // A product without a price counts as unknown, otherwise the text would be a lone currency
    // code after a space.
    const bool known = product && !product->price.empty();
    std::string cost = known ? product->price + " " + product->currencyCode : "";
    MyDebug::Log("GetPrice typeP:{} cost:{}", PurchaseHelper::nameOf(typeP), cost);
    return cost;
}

// ---- Buying

void Purchaser::setBuyType(BuyTypeEnum mode) {
    if (mode != _buyType)
        log::info("BuyTypeEnum changed from {0} to {1} at {2}", modeName(_buyType), modeName(mode),
                  toText(static_cast<float>(time().now)));
    _buyType = mode;
}

void Purchaser::BuyOne(PurchaseTypeEnum types) {
    setBuyType(BuyTypeEnum::buy);
    // Both marks are set before the store is asked, because a delivery clears them; set
    // afterwards, they could outlast a quick answer. Needs a live `gameController`.
    GameController::gameController->ClickToBtnBuyAds = true;
    const std::string id = PurchaseHelper::GetFullString(types);
    log::info("BuyOne _buyTypeEnum={} types={}", modeName(_buyType), id);
    BuyProductID(id);
}

void Purchaser::BuyProductID(const std::string& productId) try {
    if (!IsInitialized()) {
        log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    // An unknown product and an unavailable one both end here with a log line only; the caller
    // gets no result.
    const Product* product = services::store().findProduct(productId);
    if (!product || !product->availableToPurchase) {
        log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    log::info("Purchasing product asychronously: '{0}'", product->id);
    log::info("Purchasing product _buyTypeEnum={}", modeName(_buyType));
    services::store().purchase(*product);
} catch (const EngineError&) {
    // Handlers are tried in order, so this one has to stand ahead of the general one, which would
    // only log the error.
    throw; // a mistake of ours, not of the store
} catch (const std::exception& error) {
    log::info("BuyProductID: FAIL. Exception during purchase. {}", error.what());
}

// The order matters: grant first, then report, then clear the marks of the tap. When the grant is
// refused, `Pending` tells the store that the product is not settled, and nothing is reported or
// cleared.
StoreListener::Delivery Purchaser::ProcessPurchase(const Product& product) {
    log::info("ProcessPurchase Product={} BuyType={}", product.id, modeName(_buyType));
    if (!GameController::gameController)
        log::info("ProcessPurchase GameController.gameController is null !!!!!!!!!");
    if (!PurchaseHelper::ActivePurchase(product.id))
        return Delivery::Pending;
    PurchaseHelper::SendEvents(product);
    GameController::gameController->ClickToBtnBuyAds = false;
    setBuyType(BuyTypeEnum::none);
    return Delivery::Complete;
}

void Purchaser::OnPurchaseFailed(const Product& product, const std::string& reason) {
    log::info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId, reason);
    log::info("OnPurchaseFailed product={} - failureReason={}", product.id, reason);
}

} // namespace dustmark
