/*
 * Writes the product's price into the object's text on enabling, or once the store is initialised.
 */
#include "game/services/price_text.h"

#include "engine/ui/graphic.h"
#include "game/core/entities_locator.h"
#include "game/services/purchaser.h"

namespace dustmark {

void PriceText::onEnable() {
    Purchaser& store = *EntitiesLocator::Instance().purchaser;
    if (store.IsInitialized())
        show();
    else if (!std::exchange(_waiting, true))
        store.AddOnInitializedListener(*this, [this] { show(); });
}

void PriceText::show() {
    object().get<ui::Text>().text = EntitiesLocator::Instance().purchaser->GetPrice(product);
}

} // namespace dustmark
