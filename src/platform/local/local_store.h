#pragma once

#include "platform/store.h"

#include <deque>

namespace dustmark {

class StoreDialog;

/// A store that asks for confirmation and charges nothing, as the setting `store` allows. What has been bought and
/// not yet completed, and what is owned for good, is kept in store.json.
class LocalStore : public Store, public Entity {
public:
    LocalStore();

    void initialize(const std::vector<ProductDefinition>& products, Ref<StoreListener> listener) override;
    bool isReady() const override { return _ready; }
    void setListener(Ref<StoreListener> listener) override;
    const Product* findProduct(const std::string& id) const override;
    void purchase(const Product& product) override;

private:
    void connect(const std::vector<ProductDefinition>& products);
    void confirm(const Product& product);
    void refuse(const Product& product, const std::string& reason);
    void deliverNext();
    void writeReceipts() const;

    Ref<StoreListener> _listener;
    Ref<StoreDialog> _dialog;
    std::vector<Product> _products;
    bool _ready = false;
    /// Product ids: one for each unfinished purchase and each non-consumable that is owned.
    std::vector<std::string> _receipts;
    /// Those of them that have not been delivered since the connection.
    std::deque<std::string> _undelivered;
    /// Those that the listener has left pending; the next listener gets them.
    std::vector<std::string> _leftPending;
};

} // namespace dustmark
