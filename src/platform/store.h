#pragma once

#include "engine/base/ref.h"
#include "platform/services.h"

#include <string>
#include <vector>

namespace dustmark {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string price;        // the decimal number alone: "4.99"
    std::string priceText;    // "$4.99"
    std::string currencyCode; // "USD"
};

/// Hears the store's answers. It is implemented by a component.
class StoreListener {
public:
    enum class Delivery { Complete, Pending };

    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    /// The message may be empty.
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    /// A purchase is delivered again to the next listener, until this answers `Complete`; so is, at every connection, a
    /// non-consumable that the player owns.
    virtual Delivery ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
};

/// The app store's purchase service. The connection lasts for the launch.
class Store {
public:
    virtual ~Store() = default;

    virtual void initialize(const std::vector<ProductDefinition>& products, Ref<StoreListener> listener) = 0;
    virtual bool isReady() const = 0;
    /// Each scene's listener takes over from the last one's; deliveries wait while there is none.
    virtual void setListener(Ref<StoreListener> listener) = 0;
    /// Null until the store is ready, and for an id that was not registered.
    virtual const Product* findProduct(const std::string& id) const = 0;
    /// Shows the store's own dialog.
    virtual void purchase(const Product& product) = 0;
};

} // namespace dustmark
