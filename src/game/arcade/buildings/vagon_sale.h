#pragma once

#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// The wagon that buys what the hero carries. It has the children "Pivot_Res_In", "Pivot_Res_Out" and
/// "Build_animated".
class VagonSale : public Component {
public:
    /// One coin.
    void SellArcadeMoney(const HeroControllerArcade& hero);
    bool OnlyArcadeMoneyResurs() const;
    void StartAnim();
    void StopAnim();

private:
    void payBack();
};

/// Sells the town's coins on the spot when they are all that the hero has, and otherwise opens the sell window.
class VagonSaleCollider : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
    void onHeroExit() override;

    bool _sellWindowsIsOpen = false;
};

} // namespace dustmark
