#pragma once

#include "game/arcade/buildings/building.h"

namespace dustmark {

class HeroControllerArcade;
namespace ui {
class Rect;
}

/// What the hero builds by standing in front of it until its costs are paid. It shows them on a "Canvas_price", in
/// the rows "Res_price_1" to "Res_price_3".
class PaidBuilding : public Component, public ISaveBuildData {
public:
    Costs ResursNeed;
    bool IsComplited = false;
    Ref<ui::Rect> _backGroundImage;

    /// One step of payment: an instalment of every cost.
    void GetResursToBuild(const HeroControllerArcade& hero);

protected:
    Object& priceCanvas() const { return object().descendant("Canvas_price"); }
    void layOutPrices();
    /// Sends a part if the throttle lets it go, or regardless of the throttle.
    void sendPart(const HeroControllerArcade& hero, ResursTypeEnum type, bool throttled);

private:
    void onStart() override { startRoutine(completeIfRestoredPaid()); }

    virtual bool takesNow(ResursTypeEnum) const { return true; }
    virtual void showPayment(const HeroControllerArcade& hero, ResursTypeEnum type) = 0;
    /// A part has landed, or a payment has been made with none in the air.
    virtual void calmDown() = 0;
    virtual void complete() = 0;

    void showPrices();
    void checkCompletion();
    Routine completeIfRestoredPaid();

    int _partsInAir = 0;
};

} // namespace dustmark
