#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dustmark {
class GameController;
struct Product;
} // namespace dustmark

/// The catalogue of in-app products, and the granting and reporting of one that was delivered.
namespace dustmark::PurchaseHelper {

// clang-format off
/// The names are part of the store ids.
enum class PurchaseTypeEnum {
    empty,
    no_ads,
    money_pack1, money_pack2, money_pack3, money_pack4, money_pack5, money_pack6,
    gold_pack1, gold_pack2, gold_pack3, gold_pack4, gold_pack5, gold_pack6,
    cards_pack1, cards_pack2, cards_pack3, cards_pack4, cards_pack5, cards_pack6,
    money_pack1_sale, gold_pack1_sale, cards_pack1_sale,
};
// clang-format on

inline constexpr std::string_view PROJECTSTRING = "dustmark.";
inline constexpr int lastProduct = static_cast<int>(PurchaseTypeEnum::cards_pack1_sale);
inline constexpr int packsPerKind = 6;
/// A pack of cards is shared evenly among the colours.
inline constexpr int cardColours = 3;

enum class RewardTypeClaim { money, gold, card };

/// What a product that holds currency is made of.
struct Pack {
    RewardTypeClaim kind;
    /// From 1 to `packsPerKind`.
    int number;
    bool onSale;
};

/// Nothing for the removal of advertisements.
std::optional<Pack> packOf(PurchaseTypeEnum product);
PurchaseTypeEnum productOf(RewardTypeClaim kind, int packNumber);
std::string nameOf(PurchaseTypeEnum product);

/// The store id.
std::string GetFullString(PurchaseTypeEnum types);
PurchaseTypeEnum GetTypeOfName(std::string_view typesName);
int GetRewardCount(PurchaseTypeEnum tt);

/// Adds a pack to the balances and saves; a pack on sale also uses up the day's discount.
void credit(GameController& controller, PurchaseTypeEnum product, int amount);
/// Grants the product and saves. False when there is no level controller to take it.
bool ActivePurchase(const std::string& id);
/// Only of a purchase that was started by a tap.
void SendEvents(const Product& product);

} // namespace dustmark::PurchaseHelper
