#pragma once

#include "engine/scene/component.h"
#include "game/services/purchase_helper.h"

namespace dustmark {

class Purchaser;
class UIResourceParticlesFx;
namespace ui {
class Button;
}

/// Makes the button on its object, inside the in-app shop, buy a product. The price goes into the button's text;
/// beside the button a pack has a "Text_count" and a "Frame/Icon".
class PurchaseBtn : public Component {
public:
    PurchaseHelper::PurchaseTypeEnum PurchaseId = PurchaseHelper::PurchaseTypeEnum::empty;
    Ref<UIResourceParticlesFx> particlesFx;

    void InitAgeen();

private:
    void onStart() override { InitAgeen(); }

    void setUp();
    void showPrice(std::string price);
    void buy();
    void onPackTaken(PurchaseHelper::PurchaseTypeEnum product);

    Ref<ui::Button> _btn;
    Ref<Purchaser> _purchase;
};

} // namespace dustmark
