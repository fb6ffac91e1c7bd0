// Currencies, the level's drops, what advertisements and the store grant, and the hero's equipment.
#include "game/core/game_controller.h"

#include "engine/base/text.h"
#include "game/combat/human.h"
#include "game/combat/loot/loot_system_controller.h"
#include "game/combat/loot/loot_system_ui.h"
#include "game/core/entities_locator.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/services/purchaser.h"
#include "game/ui/back_pack_ui.h"
#include "game/ui/main_ui.h"
#include "game/ui/upgrades/update_ui.h"

namespace dustmark {
namespace {

using BanditType = Human::HumanBanditType;

constexpr int giftMoney = 300;
// The lower bound in setBulletComplite: a stored 2 becomes 4 rather than 3.
constexpr int fewestBullets = 4;
/// Up to this level an upgrade of the reload or the aim takes its larger step.
constexpr int lastEarlyUpgradeLevel = 10;
constexpr int goldOfMainCarrier = 3, mostGoldOfOthers = 2;
constexpr int cardSeedPerLevel = 16344;

/// The first figure of the preferred type or, without one, of the other.
Ref<Human> findCarrier(const Refs<Human>& figures, BanditType preferred, BanditType other) {
    // The type is the outer loop, so a preferred figure at the end of the list wins over one of
    // the other type at its start. With neither present the reference is empty.
    for (const BanditType type : {preferred, other})
        for (const Ref<Human>& figure : figures)
            if (figure->humanBanditType == type)
                return figure;
    return {};
}

} // namespace

// ---- Currencies

void GameController::moneySpend(int amount, const std::string& events, const std::string& item) {
    // The balance is not checked here, so the caller must know that the amount is affordable. The
    // event reports spending as a negative value.
    Money -= amount;
    saveGame();
    MainUI->spendMoneyUI(amount);
    SendSoftCurency(-amount, events, item);
}

void GameController::SpendMoneyGold(int count, const std::string& /*category*/, const std::string& /*itemId*/) {
    // Changes the amount in memory and tells the listeners; it reaches the file with the next
    // saveGame.
    MoneyGold -= count;
    OnGoldUpdateEvent();
}

void GameController::SetCart(CardType types, int val, const std::string& /*category*/, const std::string& /*itemId*/) {
    // Callers pass a change, not a new total; countIn even passes a negative one on the same card
    // store.
    _saveGame.Cards.SetCart(types, val);
}

void GameController::SetAllCardToWinLevel(const std::string& category, const std::string& itemId) {
    // Grants what DistributionCard drew for this level, so that must have run before.
    SetCart(_cardToRewardLevelType, _cardToRewardLevelCount, category, itemId);
}

void GameController::SendSoftCurency(int amount, const std::string& events, const std::string& item) {
    SendEvent("soft_currency", {{"category", events}, {"item_id", item}, {"value", amount}});
}

// ---- The level's drops

void GameController::startLootSystems() {
    const int figures = static_cast<int>(_allEnemy.size());
    // Under strong gravity the loot is on the ground sooner.
    const float lifeTime = length(phiziks) > 10 ? 0.25f : 1;
    // Below its level a dropper is removed and its reference emptied before the object is
    // destroyed. The false result then keeps the distribution that depends on it from running.
    const auto start = [&](Ref<LootSystemController>& dropper, int fromLevel, int reward) {
        if (dropper && CurrLevel < fromLevel)
            destroy(std::exchange(dropper, {})->object());
        if (dropper)
            dropper->Init(
                _camContr, reward, figures, [this] { return IslastEnemy(); }, lifeTime);
        return static_cast<bool>(dropper);
    };

    // Level 0 as the threshold keeps the money dropper at every ordinary level. The upgrade bonus
    // is taken off the amount that falls from the figures.
    start(LootSystemMoney, 0,
          StaticSetting::getMoneyForLevel(_moneyForLevel, MultiMoney) -
              StaticSetting::GetMoneyBonusForLevel(false, _saveGame.UpgradeSystemSaveData));
    if (start(LootSystemGold, StaticSetting::EnableDropGoldOnLevel, figures))
        DistributionGold();
    if (start(LootSystemCard, StaticSetting::EnableDropCardOnLevel, figures)) {
        DistributionCard();
        LootSystemCard->UI->AddOnDestinationListener(*BackPackUI::Instance, &BackPackUI::PlayAnim);
    }
}

// One coin for each figure: the boss or the target carries the first three, and the others share the rest.
void GameController::DistributionGold() {
    // Relies on a boss or a target being among the figures. With 5 figures the main carrier gets 3
    // coins and 2 are left to share; with 2 figures it gets both, and the loop below does not run.
    _moneyGoldForLevel = static_cast<int>(_allEnemy.size());
    const Ref<Human> mainCarrier = findCarrier(_allEnemy, BanditType::boss, BanditType::target);
    mainCarrier->SetGoldParticle(std::min(_moneyGoldForLevel, goldOfMainCarrier));

    // A copy, because the filtering below must not take figures out of the level's own list.
    Refs<Human> others = _allEnemy;
    for (int left = _moneyGoldForLevel - goldOfMainCarrier; left > 0; --left) {
        // Filtered again for every coin, since the last pick may have brought a figure to its
        // limit of 2. Further bosses and targets are left out as well. If nobody remains, the main
        // carrier takes the coin.
        std::erase_if(others, [](const Ref<Human>& figure) {
            return figure->humanBanditType == BanditType::target || figure->humanBanditType == BanditType::boss ||
                   figure->GoldPart() >= mostGoldOfOthers;
        });
        (others.empty() ? mainCarrier : rng().pick(others))->SetGoldParticle(1);
    }
}

// A level drops the same cards every time that it is played.
void GameController::DistributionCard() {
    {
        // The inner block ends the seeding right after the two draws, so later random numbers are
        // not tied to the level. The order of the draws counts too: swapping them would change the
        // cards of a level. The cast comes before the multiplication to keep it out of int range.
        const SeededScope seeded{static_cast<std::uint64_t>(CurrLevel) * cardSeedPerLevel};
        _cardToRewardLevelCount = StaticSetting::GetRandomCardDrop(CurrLevel);
        _cardToRewardLevelType = StaticSetting::GetRandomCardDropType(CurrLevel);
    }
    // The target is preferred here, the boss for gold, so in a level with both, the two rewards
    // come from different figures.
    findCarrier(_allEnemy, BanditType::target, BanditType::boss)
        ->SetCartParticle(_cardToRewardLevelType, _cardToRewardLevelCount);
    BackPackUI::Instance->SetCardType(_cardToRewardLevelType);

    const std::string colour{nameOf(_cardToRewardLevelType)};
    LootSystemCard->worldParticlePref = loadTemplate("prebaf/Loot_particles/Res_heroCard_snip_" + colour);
    LootSystemCard->UI->canvasParticlePref = loadTemplate("prebaf/Loot_particles/Canvas money particle card_" + colour);
}

// ---- Upgrades

void GameController::setSkillUpdate(std::string_view name, float val) {
    // An unknown name changes nothing, and no branch saves, so the caller has to. The fraction of
    // val is cut off: 7.9 adds 7 health.
    if (name == "heal") {
        maxHPHero += static_cast<int>(val);
        ++HeroHealthLevel;
    } else if (name == "damage") {
        SetWeaponBoostUpgrade();
        damageHero += static_cast<int>(val);
        ++_heroDamageLevel;
        // The saved prices of the next and the last upgrade move with the level, in the same commit.
        CurrCostUpdate = toText(StaticSetting::damageUpgradePrice(_heroDamageLevel));
        LastCostUpdate = toText(StaticSetting::damageUpgradePrice(_heroDamageLevel - 1));
        CheckAndSetEnemyNormalLevel();
    } else if (name == "reload") {
        // The step comes from the level before the upgrade, and val is ignored. From level 1 and
        // speed 1, ten steps of 0.096 reach 1.96 at level 11, and ten of 0.064 reach the limit of
        // 2.6 at level 21. Beyond that the level still rises.
        const float step = ReloadSpeedLevel <= lastEarlyUpgradeLevel ? 0.096f : 0.064f;
        ReloadSpeed = std::clamp(ReloadSpeed + step, 1.f, 2.6f);
        ++ReloadSpeedLevel;
    } else if (name == "aim") {
        const float step = AimSpeedLevel <= lastEarlyUpgradeLevel ? 1.5f : 0.5f;
        // A lower value is the better one here. From level 1 and 30, ten steps of 1.5 lead to 15,
        // and ten of 0.5 to the floor of 10.
        AimSpeed = std::clamp(AimSpeed - step, 10.f, 30.f);
        ++AimSpeedLevel;
    }
}

// ---- Rewarded advertisements

void GameController::setXXMoney(int x3_or_x5) {
    // Multiplies amounts in memory and does not save; a factor of 3 turns 100 into 300 in both the
    // level's money and the running one.
    _moneyForLevel *= x3_or_x5;
    _tempMoney *= x3_or_x5;
    MainUI->claimOnX3Ads(_moneyForLevel, _tempMoney);
}

void GameController::setAdsMoney() {
    startRoutine(giveAdsMoney());
}

Routine GameController::giveAdsMoney() {
    Money += giftMoney;
    // Saved before the half second's wait, so the gift is in the file even if the routine does not
    // get to its end. The display follows afterwards.
    saveGame();
    co_await seconds(0.5f);
    MainUI->setMoneyGiftAds(giftMoney);
}

void GameController::setBandleRevart() {
    MainUI->FillAdsComplited();
}

void GameController::setHealOrDamageAdsComplite() {
    MainUI->updateWindows->get<UpdateUI>().AdsHealOrDamgeComplited();
}

void GameController::setReloadAdsComplite() {
    // The zero has no effect, because the reload branch picks its own step. The aim works the same
    // way.
    setSkillUpdate("reload", 0);
    saveGame();
    MainUI->updateWindows->get<UpdateUI>().AdsReloadComplited();
}

void GameController::setAimAdsComplite() {
    setSkillUpdate("aim", 0);
    saveGame();
    MainUI->updateWindows->get<UpdateUI>().AdsAimComplited();
}

void GameController::setBulletComplite() {
    // Adds one bullet and keeps the result between 4 and MaxBulletLevel, so at the maximum another
    // advertisement leaves the number as it is.
    BulletRifl = std::clamp(BulletRifl + 1, fewestBullets, StaticSetting::MaxBulletLevel);
    saveGame();
    MainUI->bulletAdsComplite();
}

// ---- The store

void GameController::SetMoneyBuyPack(int val) {
    Money += val;
    MainUI->setMoneyUI();
    saveGame();
}

void GameController::SetGoldBuyPack(int val) {
    MoneyGold += val;
    MainUI->setMoneyUI();
    saveGame();
}

void GameController::SetCardBuyPack(int val) {
    constexpr std::array colours{CardType::blue, CardType::pink, CardType::yellow};
    // Each colour gets a third, rounded down: 30 gives 10 of each, and 10 gives 3 of each with the
    // remainder left out.
    for (const CardType colour : colours)
        _saveGame.Cards.SetCart(colour, val / static_cast<int>(colours.size()));
    saveGame();
}

void GameController::TryBuyNoAds() {
    // This just starts the purchase; ads are switched off in EnableNoAdsPurchase. The flag is
    // raised before the store is called, so it is already set while the purchase runs.
    ClickToBtnBuyAds = true;
    log::info("GameController TryBuyNoAds ClickToBtnBuyAds:{}", MyDebug::flagText(ClickToBtnBuyAds));
    EntitiesLocator::Instance().purchaser->BuyOne(PurchaseHelper::PurchaseTypeEnum::no_ads);
}

void GameController::EnableNoAdsPurchase() {
    // Saved separately from adsOff, which loadGame may clear, so the purchase outlasts a restart.
    // It also ends the lobby's offers through CanShowNoAdsBuyWindows.
    AdsOffPurchase = true;
    _ads->disableAdsForBuy();
    saveGame();
    MainUI->hideBtnNoAds();
}

// ---- Equipment

void GameController::SetSkinPers(int val) {
    CurrSkinPers = val;
    saveGame();
    dressHero();
}

void GameController::SetSkinRiffle(int val) {
    CurrSkinRiffle = val;
    saveGame();
    dressHero();
}

void GameController::swichSkinRiffle(int val) {
    SetSkinRiffle(val);
    // A change of rifle has the enemy level checked again, as a damage upgrade does in
    // setSkillUpdate; SetSkinRiffle alone leaves that out.
    CheckAndSetEnemyNormalLevel();
}

void GameController::OpenFace(int val) {
    // The face's entry is changed directly in the save, and SwichFace then writes it together with
    // the new choice. An index outside the list throws before anything changes.
    _saveGame.FaceOpenData.at(val).Open = true;
    SwichFace(val);
}

void GameController::SwichFace(int val) {
    _currFace = val;
    saveGame();
}

} // namespace dustmark
