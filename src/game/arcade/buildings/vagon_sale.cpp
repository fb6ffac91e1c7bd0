/*
 * Sells what the hero brings to the wagon in one of two ways. When the town reports that it holds
 * only arcadeMoney, units are exchanged for mainMoney one by one while the hero stays; otherwise a
 * sell window opens, if the town allows it. Leaving the collider stops the animation and lets the
 * window open again on the next visit.
 */
#include "game/arcade/buildings/vagon_sale.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

bool VagonSale::OnlyArcadeMoneyResurs() const {
    return town().HaveOnlyArcadeMoneyResurs();
}

void VagonSale::StartAnim() {
    setAnimating(object().child("Build_animated"), true);
}

void VagonSale::StopAnim() {
    setAnimating(object().child("Build_animated"), false);
}

void VagonSale::SellArcadeMoney(const HeroControllerArcade& hero) {
    using enum ResursTypeEnum;
    if (town().GetResurse(arcadeMoney) <= 0)
        return StopAnim();
    StartAnim();
    town().SpendResurse(arcadeMoney, 1, true, false);
    // Both balances change at once and the flying parts are only for show, so a throw that the
    // throttle holds back costs nothing. At a price of 3, one unit out brings 3 in.
    town().SetResurse(mainMoney, ArcadeSetting::Instanse->GetCostResurs(arcadeMoney), true);
    QuestController::Instance->TrySetValue(QuestTypeEnum::SELL_RESURS, "", 1, arcadeMoney);
    // The part that flies back sets off 0.2 after this one lands, and it is a single part whatever
    // the sum.
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        throwPart(*this, arcadeMoney, hero.InOutPointResurs->position(), object().child("Pivot_Res_In").position(),
                  [this] { callAfter(0.2f, &VagonSale::payBack); });
}

void VagonSale::payBack() {
    sendPartToHero(*this, ResursTypeEnum::mainMoney, object().child("Pivot_Res_Out").position());
}

void VagonSaleCollider::onHeroStay(HeroControllerArcade& hero) {
    if (!hero.CanSpendResurs())
        return;
    auto& wagon = owner<VagonSale>();
    if (wagon.OnlyArcadeMoneyResurs()) {
        wagon.SellArcadeMoney(hero);
    } else if (town().CanShowSellWindows()) {
        wagon.StopAnim();
        // std::exchange returns the old flag while setting it, so only the first stay of a visit
        // opens the window.
        if (!std::exchange(_sellWindowsIsOpen, true))
            ArcadeMainUi::Instanse->ShowSellBackPack();
    }
}

void VagonSaleCollider::onHeroExit() {
    _sellWindowsIsOpen = false;
    owner<VagonSale>().StopAnim();
}

} // namespace dustmark
