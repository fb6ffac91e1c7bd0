// How the main save gets from the file into the level controller's mirror, and back.
#include "game/core/game_controller.h"

#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"

namespace dustmark {

// The single list of pairs for both directions: loadGame copies from the save to the member,
// saveGame the other way. A new mirrored field therefore needs one line here, with the member
// first. Data such as the cards or the challenge lists has no mirror and is changed in _saveGame
// itself.
template <class Visit>
void GameController::forEachMirror(Visit visit) {
    Save& save = _saveGame;
    visit(Money, save.money);
    visit(MoneyGold, save.moneyGold);
    visit(CurrLevel, save.currLevel);
    visit(MultiMoney, save.multiMoney);
    visit(_levelCountForAds, save.levelCountForAds);
    visit(_winLevelForQuest, save.winLevelForQuest);
    visit(_timeToDamageHeroHelp, save.timeToDamageHeroHelp);

    visit(MusicEnable, save.musucEnable);
    visit(VibroEnable, save.vibroEnable);
    visit(SetGDPR, save.setGDPR);
    visit(adsOff, save.adsOff);
    visit(AdsOffPurchase, save.adsOffPurchase);
    visit(_showAdsXX, save.showAdsXX);
    visit(_timeToCloseStar, save.timeToCloseStar);
    visit(_timeToShowPopUp, save.timeToShowPopUp);
    visit(_closeStar, save.closeStar);
    visit(_doNotShowStar, save.doNotShowStar);
    visit(_canShowRateIs, save.canShowRateIs);

    visit(OpenSkinPers, save.openSkinPers);
    visit(OpenSkinRiffle, save.openSkinRiffle);
    visit(OpenSkinPersThreeSlot, save.openSkinPersThreeSlot);
    visit(OpenSkinRiffleThreeSlot, save.openSkinRiffleThreeSlot);
    visit(OpenSkinFace, save.openSkinFace);
    visit(CurrSkinPers, save.currSkinPers);
    visit(CurrSkinRiffle, save.currSkinRiffle);
    visit(_currFace, save.currFace);
    visit(QueueBandle, save.queueBandle);
    visit(isHealUpdateBundle, save.isHealUpdateBundle);
    visit(isReloadUpdateBundle, save.isReloadUpdateBundle);
    visit(isHealUpdateInUpdateWindows, save.isHealUpdateInUpdateWindows);

    visit(BulletRifl, save.bulletRifl);
    visit(CurrCostUpdate, save.currCostUpdata);
    visit(LastCostUpdate, save.lastCostUpdata);
    visit(maxHPHero, save.heroHealth);
    visit(HeroHealthLevel, save.heroHealthLevel);
    visit(HealLevelExp, save.healLevelExp);
    visit(HealLevelExpMax, save.healLevelExpMax);
    visit(HealLevelExpInner, save.healLevelExpInner);
    visit(damageHero, save.heroDamage);
    visit(_heroDamageLevel, save.heroDamageLevel);
    visit(DamageLevelExp, save.damageLevelExp);
    visit(DamageLevelExpMax, save.damageLevelExpMax);
    visit(DamageLevelExpInner, save.damageLevelExpInner);
    visit(ReloadSpeed, save.reloadSpeed);
    visit(ReloadSpeedLevel, save.reloadSpeedLevel);
    visit(ReloadSpeedLevelExp, save.reloadSpeedLevelExp);
    visit(ReloadSpeedLevelExpMax, save.reloadSpeedLevelExpMax);
    visit(ReloadSpeedLevelExpInner, save.reloadSpeedLevelExpInner);
    visit(AimSpeed, save.aimSpeed);
    visit(AimSpeedLevel, save.aimSpeedLevel);
    visit(AimSpeedLevelExp, save.aimSpeedLevelExp);
    visit(AimSpeedLevelExpMax, save.aimSpeedLevelExpMax);
    visit(AimSpeedLevelExpInner, save.aimSpeedLevelExpInner);
}

void GameController::loadGame() {
    _saveGame = readSave();
    // Repair comes before the copying; otherwise the mirrors would take the damaged values, and
    // the next saveGame would put them back.
    const bool repaired = _saveGame.repair();
    forEachMirror([](auto& mirror, const auto& saved) { mirror = saved; });
    // Without the developer menu a saved adsOff does not survive loading. AdsOffPurchase is left
    // alone, so a bought removal stays in force.
    if (!StaticSetting::DevMenuEnable)
        adsOff = false;
    if (repaired)
        saveGame();
}

void GameController::saveGame() {
    // The mirrors win: a mirrored field changed directly in _saveGame is overwritten here.
    forEachMirror([](const auto& mirror, auto& saved) { saved = mirror; });
    if (_uncountedMoney == 0 && _uncountedGold == 0 && _uncountedCards.IsEmpty())
        return void(writeSave(_saveGame));
    // Winnings not yet counted in go into a copy, so the file has them while the balance in memory
    // does not. With 100 money and 30 uncounted the file says 130. If _saveGame itself took them,
    // countIn would add the cards a second time.
    Save won = _saveGame;
    won.money += _uncountedMoney;
    won.moneyGold += _uncountedGold;
    for (const CardType colour : {CardType::blue, CardType::yellow, CardType::pink})
        won.Cards.SetCart(colour, _uncountedCards.GetCartCount(colour));
    writeSave(won);
}

// Call this when the reward is certain, and countIn as its parts arrive. The file is complete from
// here on, even if the game ends before the rest has been counted in.
void GameController::keepWinnings(const Winnings& won) {
    _uncountedMoney += won.money;
    _uncountedGold += won.gold;
    _uncountedCards.SetCart(won.cardType, won.cards);
    saveGame();
}

// Moves an amount from the uncounted part to the balance. Their sum stays the same, so no save is
// needed: after 10 of 30 land on 100, the file would still get 110 + 20 = 130. Landing more than
// was kept would make the uncounted part negative.
void GameController::countIn(const Winnings& landed) {
    _uncountedMoney -= landed.money;
    _uncountedGold -= landed.gold;
    _uncountedCards.SetCart(landed.cardType, -landed.cards);
    Money += landed.money;
    MoneyGold += landed.gold;
    _saveGame.Cards.SetCart(landed.cardType, landed.cards);
}

void GameController::LoadArcadeSave() {
    // Each call puts a new read-only object in place; whoever still shares the previous one keeps
    // its old values.
    _saveArcade = std::make_shared<const SaveArcade>(readSaveArcade());
}

} // namespace dustmark
