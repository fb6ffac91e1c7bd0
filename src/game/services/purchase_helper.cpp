/*
 * Translates between store ids, product values and packs, and hands out what was bought.
 * ActivePurchase turns an id into a product and sends it to grantNoAds or grantPack. A pack is
 * credited directly or passed to the open shop, which credits it with a claim window. SendEvents
 * reports purchases that began with a tap.
 */
#include "game/services/purchase_helper.h"

#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/in_app_shop_ui.h"
#include "game/services/no_ads_windows.h"
#include "platform/analytics.h"
#include "platform/store.h"

namespace dustmark::PurchaseHelper {
namespace {

// One kind of reward. The name goes into product names, sizes[n - 1] is the amount in pack n, and
// saleSize is the amount in the discounted pack.
struct Line {
    std::string_view name;
    std::array<int, packsPerKind> sizes;
    int saleSize;
};

/// In the order of `RewardTypeClaim`.
constexpr std::array<Line, 3> lines{{{"money", {5000, 10000, 20000, 50000, 100000, 200000}, 6000},
                                     {"gold", {64, 128, 256, 512, 1024, 4096}, 77},
                                     {"cards", {30, 90, 210, 405, 1008, 3000}, 36}}};
// The arithmetic in packOf and productOf needs the enumerators in a fixed order: the normal packs
// kind by kind, then one sale pack per kind in the same order.
constexpr int firstPack = static_cast<int>(PurchaseTypeEnum::money_pack1);
constexpr int firstSale = static_cast<int>(PurchaseTypeEnum::money_pack1_sale);
constexpr int discountBought = 102;

const Line& lineOf(const Pack& pack) {
    return lines.at(static_cast<std::size_t>(pack.kind));
}

void logFound(std::string_view window, bool found) {
    log::info("PurchaseHelper {}.Instance {}", window, found ? "GOOD" : "is null !!!!!!!!!");
}

// The purchase is recorded first, so it counts even when neither window exists. The flag only
// decides which window reacts.
void grantNoAds(GameController& controller) {
    controller.EnableNoAdsPurchase();
    if (controller.IsAdsBuyForNoAdsWindowsOnly) {
        logFound("NoAdsBuyWindows", static_cast<bool>(NoAdsBuyWindows::Instance));
        if (NoAdsBuyWindows::Instance)
            NoAdsBuyWindows::Instance->ActiveNoAdsAndClose();
    } else {
        logFound("InAppShopUi", static_cast<bool>(InAppShopUi::Instance));
        if (InAppShopUi::Instance)
            InAppShopUi::Instance->CheckBuyNoAds();
    }
}

// What was paid for is credited whenever it arrives; only the ceremony needs the tap and the open shop.
void grantPack(GameController& controller, PurchaseTypeEnum product, const Pack& pack) {
    const int amount = GetRewardCount(product);
    const Ref<InAppShopUi> shop = InAppShopUi::Instance;
    // The shop's own methods credit the pack, so credit must run in this branch alone, or the
    // player would be paid twice.
    if (!controller.ClickToBtnBuyAds || !shop || !shop->running()) {
        credit(controller, product, amount);
        // A shop that exists but is not running is told too, so that it drops a bought offer.
        if (shop)
            shop->hideBoughtDiscount();
    } else if (pack.onSale) {
        // Tested before the kind, because a sale pack has a kind too and would otherwise be
        // treated as a normal one.
        shop->SetDicountBuy(product, amount);
    } else if (pack.kind == RewardTypeClaim::money) {
        shop->SetMoneyBuy(product, amount);
    } else if (pack.kind == RewardTypeClaim::gold) {
        shop->SetGoldBuy(product, amount);
    } else {
        shop->SetCardBuy(product, amount);
    }
}

} // namespace

// With six packs per kind, firstPack + 8 has index 8: 8 / 6 is 1, gold, and 8 % 6 + 1 is pack 3,
// worth 256. From firstSale on, the offset is the kind itself. Ad removal and the empty product
// give nullopt.
std::optional<Pack> packOf(PurchaseTypeEnum product) {
    const int value = static_cast<int>(product);
    if (value < firstPack || value > lastProduct)
        return std::nullopt;
    if (value >= firstSale)
        return Pack{static_cast<RewardTypeClaim>(value - firstSale), 1, true};
    const int index = value - firstPack;
    return Pack{static_cast<RewardTypeClaim>(index / packsPerKind), index % packsPerKind + 1, false};
}

// The inverse of packOf for normal packs: gold pack 3 gives 1 * 6 + 3 - 1 = 8. Numbers start at 1
// and are not checked, so money pack 7 would come out as gold pack 1.
PurchaseTypeEnum productOf(RewardTypeClaim kind, int packNumber) {
    return static_cast<PurchaseTypeEnum>(firstPack + static_cast<int>(kind) * packsPerKind + packNumber - 1);
}

std::string nameOf(PurchaseTypeEnum product) {
    if (const auto pack = packOf(product))
        return fmt::format("{}_pack{}{}", lineOf(*pack).name, pack->number, pack->onSale ? "_sale" : "");
    return product == PurchaseTypeEnum::no_ads ? "no_ads" : "empty";
}

std::string GetFullString(PurchaseTypeEnum types) {
    return std::string{PROJECTSTRING} + nameOf(types);
}

// Compares the id, without its prefix and in lower case, with nameOf for each product value. The
// prefix is removed first, so it must match PROJECTSTRING in case. "Gold_Pack3" finds gold pack 3,
// and an unknown name gives empty.
PurchaseTypeEnum GetTypeOfName(std::string_view typesName) {
    const std::string name = lowerCase(replaceAll(typesName, PROJECTSTRING, ""));
    for (int value = 0; value <= lastProduct; ++value)
        if (const auto product = static_cast<PurchaseTypeEnum>(value); nameOf(product) == name)
            return product;
    return PurchaseTypeEnum::empty;
}

// Ad removal and the empty product count as 0. Pack numbers start at 1, hence the subtraction.
int GetRewardCount(PurchaseTypeEnum tt) {
    const auto pack = packOf(tt);
    if (!pack)
        return 0;
    return pack->onSale ? lineOf(*pack).saleSize : lineOf(*pack).sizes.at(pack->number - 1);
}

// The product must be a pack, since value() throws for anything else. A sale also stores its mark
// in the preferences.
void credit(GameController& controller, PurchaseTypeEnum product, int amount) {
    const Pack pack = packOf(product).value();
    if (pack.onSale)
        preferences().setInt(StaticSetting::DISCOUNT_REVARD_CLIMED_KEY, discountBought);
    switch (pack.kind) {
    case RewardTypeClaim::money: controller.SetMoneyBuyPack(amount); break;
    case RewardTypeClaim::gold: controller.SetGoldBuyPack(amount); break;
    case RewardTypeClaim::card: controller.SetCardBuyPack(amount); break;
    }
}

// False means that no controller existed and nothing was granted. True does not prove a grant, as
// an unknown id also gets there.
bool ActivePurchase(const std::string& id) {
    log::info("PurchaseHelper ActivePurchase START");
    if (!GameController::gameController) {
        log::info("PurchaseHelper GameController.gameController is null !!!!!!!!!");
        return false;
    }
    GameController& controller = *GameController::gameController;
    log::info("PurchaseHelper ActivePurchase ClickToBtnBuyAds={}", MyDebug::flagText(controller.ClickToBtnBuyAds));

    const PurchaseTypeEnum product = GetTypeOfName(id);
    if (product == PurchaseTypeEnum::no_ads)
        grantNoAds(controller);
    else if (const auto pack = packOf(product))
        grantPack(controller, product, *pack);
    log::info("PurchaseHelper END ActivePurchase ClickToBtnBuyAds={}", MyDebug::flagText(controller.ClickToBtnBuyAds));
    return true;
}

void SendEvents(const Product& product) {
    GameController& controller = *GameController::gameController;
    // A purchase that arrives without a tap is not reported.
    if (!controller.ClickToBtnBuyAds)
        return;
    const std::string name = nameOf(GetTypeOfName(product.id));
    controller.SendEvent("payment_succeed", {{"inapp_id", product.id},
                                             {"currency", product.currencyCode},
                                             {"price", product.priceText},
                                             {"inapp_type", name}});
    log::info("PurchaseHelper af_purchase send event start");
    // The revenue needs a decimal point, so a price of "4,99" is sent as "4.99".
    services::attribution().sendEvent("af_purchase", {{"af_content_id", product.id},
                                                      {"af_content_type", name},
                                                      {"af_currency", product.currencyCode},
                                                      {"af_revenue", replaceAll(product.price, ",", ".")},
                                                      {"af_quantity", "1"}});
    log::info("PurchaseHelper af_purchase send event stop");
}

} // namespace dustmark::PurchaseHelper
