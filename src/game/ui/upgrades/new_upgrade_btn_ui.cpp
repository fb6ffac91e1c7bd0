/*
 * Keeps a lobby upgrade button in step with the gold balance and carries a press through to a
 * raised, saved level. LoadData picks the gold or the advert face at the start, at each gold
 * update and after each upgrade. A press spends gold, shows a note that gold is short, or
 * subscribes to the shared advert service and waits for its outcome. Payment and watched
 * advertisement both end in GetReward, which raises the level in the save, refreshes the labels
 * and saves the game.
 */
#include "game/ui/upgrades/new_upgrade_btn_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/ads_button_guards.h"
#include "game/services/max_ads.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/shop/shop_common.h"

namespace dustmark {
namespace {

using namespace shop;

/// So that the tap after the last affordable one does not start an advertisement.
constexpr float advertHoldSeconds = 2;
// The longest that TryBuyAds ignores further calls after a start; endAdvert lifts the lock sooner.
constexpr float clickLockSeconds = 2;

// Called once the level has been raised, so it tells the new value: level 3 gives 1 + 0.1 * 2 =
// 1.2. The fortuneCrit branch takes its figure from the save and leaves `upgradeLevel` unused.
std::string gainText(TypeUpgradeEnum type, int upgradeLevel) {
    if (type == TypeUpgradeEnum::fortuneCrit)
        return fmt::format("{} <color=#00bb00>\n{} ▲</color>", LocalisationNoAds::translate("BONUS REWARD"),
                           StaticSetting::GetMoneyBonusForLevel(true, level().GetSave().UpgradeSystemSaveData));
    return fmt::format("{} <color=#00bb00>\n{} ▲</color>", LocalisationNoAds::translate("CRIT. CHANCE"),
                       toText(1 + 0.1f * static_cast<float>(upgradeLevel - 1)));
}

} // namespace

void NewUpgradeBtnUi::onCreate() {
    object().get<ui::Button>().pressed.listen(*this, &NewUpgradeBtnUi::ClickToBtn);
    level().OnGoldUpdateEvent.subscribe(*this, &NewUpgradeBtnUi::LoadData);
}

void NewUpgradeBtnUi::onStart() {
    // Runs before the flag is set, so a button that starts short of gold shows its advert face
    // without the hold.
    LoadData();
    _waitBeforeNoGold = canPay();
}

// Loading the save has added whatever record was missing.
int& NewUpgradeBtnUi::savedLevel() const {
    // A reference into the save: GetReward raises the level through it, and price() follows at
    // once.
    return level().GetSave().upgrade(TypeUpgrade).CurrLevel;
}

int NewUpgradeBtnUi::price() const {
    return StaticSetting::GetCostUpgradeLobby(savedLevel(), TypeUpgrade);
}

bool NewUpgradeBtnUi::canPay() const {
    return level().MoneyGold >= price();
}

void NewUpgradeBtnUi::LoadData() {
    LvlText->text = fmt::format("LVL. {}", savedLevel());
    CostText->text = toText(price());
    const bool forGold = canPay() || _enableOnlyGoldBtn;
    MoneyBtn->setActive(forGold);
    AdsBtn->setActive(!forGold);
    // The exchange is reached only when gold is short, so the hold happens once, at the first drop
    // from enough to too little.
    if (!canPay() && std::exchange(_waitBeforeNoGold, false)) {
        holdAdvertBack(true);
        callAfter(advertHoldSeconds, [this] { holdAdvertBack(false); });
    }
}

void NewUpgradeBtnUi::holdAdvertBack(bool held) {
    _showNoGold = held;
    AdsBtn->get<CheckLockBtnAds>().SetWait(held);
}

void NewUpgradeBtnUi::OnPressAnim() {
    object().get<Animator>().playFrom("Lobby_Up_Press", 0);
}

void NewUpgradeBtnUi::OnTapAnim() {
    object().get<Animator>().playFrom("Lobby_Up_Release", 0);
}

void NewUpgradeBtnUi::ClickToBtn() {
    OnTapAnim();
    if (canPay()) {
        ActionOnUpgrade("GOLD");
        BuyOnGold();
    } else if (_showNoGold) {
        showInfo(LocalisationNoAds::translate("NO GOLD"));
    } else {
        TryBuyAds();
    }
}

void NewUpgradeBtnUi::BuyOnGold() {
    MyDebug::Log("BuyOnGold");
    // Charged before GetReward raises the level, because price() is worked out from the current
    // one.
    level().SpendMoneyGold(price(), "buy", "lobby_btn_upgrade");
    GetReward();
}

void NewUpgradeBtnUi::TryBuyAds() {
    MaxAds& adverts = *EntitiesLocator::Instance().maxAds;
    MyDebug::Log("TryBuyAds _ads:{} _clickBtn:{}", adverts.name(), name());
    if (_showRewartStart)
        return;
    // Subscribed before the advertisement is requested, so that even an immediate outcome reaches
    // this button.
    adverts.onRewardCompliteEvent.subscribe(*this, &NewUpgradeBtnUi::onAdvertWatched);
    adverts.onRewardCancelEvent.subscribe(*this, &NewUpgradeBtnUi::endAdvert);
    object().get<ui::Button>().interactable = false;
    SetStateShowReward();
    adverts.ShowRewards(fmt::format("update_lobby_{}", nameOf(TypeUpgrade)));
}

void NewUpgradeBtnUi::SetStateShowReward() {
    _showRewartStart = true;
    callAfter(clickLockSeconds, [this] { _showRewartStart = false; });
}

void NewUpgradeBtnUi::endAdvert() {
    MaxAds& adverts = *EntitiesLocator::Instance().maxAds;
    // The events belong to the shared service and carry no hint of who asked. A button that stayed
    // subscribed would be rewarded for another's advertisement.
    adverts.onRewardCompliteEvent.unsubscribe(*this);
    adverts.onRewardCancelEvent.unsubscribe(*this);
    _showRewartStart = false;
    object().get<ui::Button>().interactable = true;
}

void NewUpgradeBtnUi::onAdvertWatched() {
    endAdvert();
    // Set before GetReward, whose LoadData then shows the gold face even when gold is short. A
    // press is then answered with "NO GOLD" and does not reach TryBuyAds.
    if (OnlyOneShowAds)
        _showNoGold = _enableOnlyGoldBtn = true;
    ActionOnUpgrade("ADS");
    GetReward();
}

void NewUpgradeBtnUi::ActionOnUpgrade(std::string_view val) {
    if (TypeUpgrade != TypeUpgradeEnum::rewBonus)
        return;
    CritBonusUpgradeDataAndLogin& cycle = level().GetSave().CritBonusUpgradeLogic;
    if (val == "GOLD")
        cycle.UpgadeForGold();
    else if (val == "ADS")
        cycle.UpgadeForAds();
}

void NewUpgradeBtnUi::GetReward() {
    playUpgradeSound();
    ++savedLevel();
    LoadData();
    level().MainUI->setMoneyUI();
    playEffectAt(*EffectClick, object());
    showInfo(gainText(TypeUpgrade, savedLevel()));
    level().saveGame();
}

void NewUpgradeBtnUi::showInfo(std::string text) {
    Object& note = InfoAnim->object();
    // Only x follows the button; the note keeps its own height and depth.
    note.setPosition({object().position().x, note.position().y, note.position().z});
    InfoText->text = std::move(text);
    InfoAnim->playFrom("UP_info", 0);
}

} // namespace dustmark
