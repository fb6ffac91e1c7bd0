#pragma once

#include "engine/scene/component.h"
#include "game/services/purchase_helper.h"

namespace dustmark {

/// Shows the store's price of a product in the text on its object, as soon as the store knows it: beside a button that
/// buys the product in a way of its own.
class PriceText : public Component {
public:
    PurchaseHelper::PurchaseTypeEnum product = PurchaseHelper::PurchaseTypeEnum::empty;

private:
    void onEnable() override;
    void show();

    bool _waiting = false;
};

} // namespace dustmark
