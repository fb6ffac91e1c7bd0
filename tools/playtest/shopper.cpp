/*
 * Buys upgrades by pressing the buttons of the open window, after checking the price against the
 * level's own data. Both functions report whether they got as far as pressing something, and let
 * time run so that the window can catch up.
 */
#include "playtest/shopper.h"

#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr float glanceSeconds = 0.5f;
/// The button stays away while the bar fills, and for good after the tutorial's purchase.
constexpr float refillSeconds = 2;

bool canLevelWornSkin() {
    GameController& level = *GameController::gameController;
    const ScriptableHeroSkinParams& tuning = StaticSetting::GetHeroDataScriptable(level.CurrSkinPers);
    const int skinLevel = level.GetSave().skin(level.CurrSkinPers).Level;
    // The level cap is tested before the costs are looked up for that level.
    return skinLevel < StaticSetting::MaxLevelHeroSkinUpgrade && level.MoneyGold >= tuning.GetCostGold(skinLevel) &&
           level.GetSave().Cards.GetCartCount(tuning.CardTypeNeedToUpgrade) >= tuning.GetCostCard(skinLevel);
}

} // namespace

bool buyDamage(Driver& driver) {
    const Ref<GameController> level = GameController::gameController;
    if (!level || level->Money < StaticSetting::damageUpgradePrice(level->HeroDamageLevel()) ||
        !driver.tryTap("Sheet/Update_damage/UP_Button"))
        return false;
    // Waiting here lets a caller repeat the call without meeting the refill.
    driver.run(refillSeconds);
    return true;
}

bool levelUpSkin(Driver& driver) {
    if (!canLevelWornSkin())
        return false;
    // The footer may still be sliding back from behind an offer.
    driver.run(2 * glanceSeconds);
    if (!driver.tryTap("Tab_hero"))
        return false;
    const std::string buy =
        fmt::format("Slot_iventory_{}/Open/Button_money", GameController::gameController->CurrSkinPers);
    // Each pass waits first, then closes a perk popup if one is up, or else buys. It ends when
    // neither button can be pressed.
    do
        driver.run(glanceSeconds);
    while (driver.tryTap("Perk_popup/Button_free") || driver.tryTap(buy));
    return true;
}

} // namespace dustmark
