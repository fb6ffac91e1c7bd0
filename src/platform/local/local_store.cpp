/*
 * Plays a shop with a purchase dialog, receipts in a file and deliveries to a StoreListener. A
 * confirmed purchase is added to the receipts and queued; deliverNext, run in the Services phase,
 * offers the front of the queue to the listener. A consumable loses its receipt once it is
 * delivered, while other products keep theirs. The first connect queues all receipts, so purchases
 * still on record are delivered again after a restart.
 */
#include "platform/local/local_store.h"

#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "engine/storage/commit.h"
#include "platform/local/replies.h"
#include "platform/local/screens.h"
#include "platform/service_settings.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

using Purchases = ServiceSettings::Purchases;

std::filesystem::path receiptsPath() {
    return dataFolder() / "store.json";
}

Product productOf(const ProductDefinition& definition) {
    Product product{.id = definition.id, .storeSpecificId = definition.id, .type = definition.type};
    const auto& prices = serviceSettings().prices;
    // A product without a configured price is still listed, but without its price fields.
    if (const auto price = prices.find(definition.id); price != prices.end()) {
        product.availableToPurchase = true;
        product.price = price->second;
        product.priceText = "$" + price->second;
        product.currencyCode = "USD";
    }
    return product;
}

/// "game.money_pack1" gives "MONEY PACK 1".
std::string displayName(const std::string& productId) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole id is used.
    const std::string name = replaceAll(productId.substr(productId.rfind('.') + 1), "pack", "pack ");
    return upperCase(replaceAll(name, "_", " "));
}

} // namespace

LocalStore::LocalStore() {
    const Json receipts = readJsonObject(receiptsPath())["receipts"];
    // An absent entry is null, which iterates as empty.
    for (const Json& id : receipts) {
        if (id.is_string())
            _receipts.push_back(id.get<std::string>());
    }
    world().onPhase(Phase::Services, [this] { guarded(*this, [this] { deliverNext(); }); });
}

void LocalStore::initialize(const std::vector<ProductDefinition>& products, Ref<StoreListener> listener) {
    _listener = listener;
    replyNextTick(*this, [this, products] {
        if (serviceSettings().online)
            connect(products);
        else if (_listener)
            _listener->OnInitializeFailed("PurchasingUnavailable", "The device is offline");
    });
}

void LocalStore::connect(const std::vector<ProductDefinition>& products) {
    // Products and receipts are taken in once. Doing it again would list each product twice and
    // repeat deliveries, so a later initialize just notifies the listener.
    if (!std::exchange(_ready, true)) {
        std::ranges::transform(products, std::back_inserter(_products), productOf);
        _undelivered.assign(_receipts.begin(), _receipts.end());
    }
    if (_listener)
        _listener->OnInitialized();
}

void LocalStore::setListener(Ref<StoreListener> listener) {
    _listener = listener;
    // What the former listener left pending is offered to the new one; the exchange empties the
    // list, so nothing is queued twice.
    std::ranges::move(std::exchange(_leftPending, {}), std::back_inserter(_undelivered));
}

// Null for an unknown id, and for every id before the first connect. The pointer leads into
// `_products`, which is not changed after that.
const Product* LocalStore::findProduct(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &Product::id);
    return found != _products.end() ? &*found : nullptr;
}

void LocalStore::purchase(const Product& product) {
    if (_dialog) {
        refuse(product, "ExistingPurchasePending");
        return;
    }
    _dialog = StoreDialog::open(displayName(product.id), product.priceText);
    // Holds its own copy of the product, since the caller's reference may be gone by the time the
    // player answers.
    _dialog->answered = [this, product](bool accepted) {
        if (accepted)
            confirm(product);
        else
            refuse(product, "UserCancelled");
    };
}

void LocalStore::confirm(const Product& product) {
    // Tested at the answer, so going offline while the dialog is open also declines the purchase.
    if (!serviceSettings().online || serviceSettings().store == Purchases::fail) {
        refuse(product, "PaymentDeclined");
    } else if (product.type == ProductType::NonConsumable && std::ranges::count(_receipts, product.id) > 0) {
        refuse(product, "DuplicateTransaction");
    } else {
        _receipts.push_back(product.id);
        _undelivered.push_back(product.id);
        writeReceipts();
    }
}

void LocalStore::refuse(const Product& product, const std::string& reason) {
    // The listener is looked up when the reply runs, as it may have been replaced or have gone by
    // then.
    replyNextTick(*this, [this, product, reason] {
        if (_listener)
            _listener->OnPurchaseFailed(product, reason);
    });
}

void LocalStore::deliverNext() {
    // Nothing is taken off the queue in these cases, so purchases wait until there is a listener
    // and the setting allows delivery.
    if (_undelivered.empty() || !_listener || serviceSettings().store == Purchases::pending)
        return;
    const Product* product = findProduct(_undelivered.front());
    // Removed before the listener is called, so a call that throws is not repeated at every run.
    // The receipt is still there and queues the purchase at the next start.
    _undelivered.pop_front();
    // A receipt whose product is not defined is skipped but stays on record.
    if (!product)
        return;
    if (_listener->ProcessPurchase(*product) == StoreListener::Delivery::Pending) {
        // Waits for the next setListener or a restart; back in the queue it would be offered again
        // at once.
        _leftPending.push_back(product->id);
    } else if (product->type == ProductType::Consumable) {
        // Erases a single receipt, because a consumable can be bought twice before delivery: of
        // two equal ids, one stays for the second delivery.
        _receipts.erase(std::ranges::find(_receipts, product->id));
        writeReceipts();
    }
}

void LocalStore::writeReceipts() const {
    stageFile(receiptsPath(), jsonText({{"receipts", _receipts}}));
}

} // namespace dustmark
