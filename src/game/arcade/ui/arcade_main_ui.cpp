/*
 * Shows the town's stock, backpack load and available actions on the main screen, and opens and
 * closes its windows. The counters do not watch the stock: they change when SetResursCountUi or
 * SetOnlyMainMoney is called, whereas the drag hint is worked out anew in every late update. The
 * selling, upgrade, shop and settings windows open only while StopAllClickToUi is false. The
 * closing methods make no such test, so a window can still be closed while the screen is locked.
 */
#include "game/arcade/ui/arcade_main_ui.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_ui_shop_face.h"
#include "game/arcade/ui/hero_upgrade_windows_ui.h"
#include "game/arcade/ui/money_spawn.h"
#include "game/arcade/ui/sell_resurs_windows_ui.h"
#include "game/arcade/ui/window_parts.h"
#include "game/core/static_setting.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "platform/device.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

constexpr float shopFadeSeconds = 0.2f;

void showWhileHeld(ui::Text& counter, ResursTypeEnum type) {
    const int count = town().GetResurse(type);
    counter.text = toText(count);
    counter.object().parent()->setActive(count > 0);
}

} // namespace

void ArcadeMainUi::onStart() {
    SetResursCountUi(true);
    CheckOpenFight();
    if (!StaticSetting::DevMenuEnable)
        destroy(object().findChild("DevelopConsoleArcade"));
}

// The hint asks for a drag only when a drag walks the hero: not while the camera's flight keeps the stick off, nor
// in the moment before the flight that follows the opening of the town, nor while the wins banked since the last visit
// wait in their window over the stick.
void ArcadeMainUi::onLateUpdate() {
    const bool flightDue = QuestController::Instance && QuestController::Instance->OpeningFlightDue();
    const Object* loot = object().findChild("LootStartWindows");
    const bool lootShown = loot && loot->active();
    _arcadeHelper->setActive(!_helperDisable && !town().StopAllClickToUi() && !flightDue && !lootShown);
}

void ArcadeMainUi::HideHelperArcade() {
    // The flag is what makes this last, because onLateUpdate sets the hint's state again each time
    // and would bring it back. Switching the object off as well hides it without waiting for that
    // update.
    _helperDisable = true;
    _arcadeHelper->setActive(false);
}

void ArcadeMainUi::SetResursCountUi(bool needShowMoneyUi) {
    showWhileHeld(*_woodText, ResursTypeEnum::wood);
    showWhileHeld(*_rockText, ResursTypeEnum::rock);
    showWhileHeld(*_woodBoardText, ResursTypeEnum::woodBoard);
    showWhileHeld(*_arcadeMoneyText, ResursTypeEnum::arcadeMoney);
    _moneyCoinText->text = toText(town().GetResurse(ResursTypeEnum::MoneyCoin));
    // With false the main money figure stays as it is until SetOnlyMainMoney or another full
    // refresh; the other counters are updated either way.
    if (needShowMoneyUi)
        SetOnlyMainMoney();
    const int load = town().CurrBackPackCapacity();
    _backPackCapacityText->text = outOf(load, town().MaxBackPackCapacity());
    _backPackCapacityText->object().parent()->get<ui::Button>().interactable = load > 0;
    // The stock may have changed enough to make the next face affordable, or no longer so, hence
    // the shop's mark is checked on each refresh.
    CheckAtemptShop();
}

void ArcadeMainUi::SetOnlyMainMoney() {
    _moneyText->text = toText(town().GetResurse(ResursTypeEnum::mainMoney));
}

void ArcadeMainUi::ShowMoneyEffect(const Object& start, int count, int cost) {
    MoneySpawn::Instance->SpawnMoney(start, _moneyText->object().parent()->child("Image_end"), count, cost,
                                     *_moneyText);
}

// Nothing here watches the sheriff's office, so this must be called again once it is built for the
// fight button to appear.
void ArcadeMainUi::CheckOpenFight() {
    _fightBtn->setActive(
        town().BuildIsBuilded(ArcadeGameController::sheriffOffice, BuildTypeEnum::buildingConstrictor));
}

void ArcadeMainUi::CheckAtemptShop() {
    object().child("Button_shop/Attention_shop").setActive(ArcadeUIShopFace::CanBay());
}

void ArcadeMainUi::ShowOrHideInfoIsFullBack(bool show) {
    // A call with false does nothing, since the note closes by itself after two seconds. While it
    // is up, further calls start no second routine, so an earlier routine cannot close the note
    // under a later one.
    if (show && !_infoIsFullBack->active())
        startRoutine(showFullNote());
}

Routine ArcadeMainUi::showFullNote() {
    openWindow(*_infoIsFullBack);
    co_await seconds(2);
    closeWindow(*_infoIsFullBack);
}

void ArcadeMainUi::ShowBtnContract() {
    if (town().StopAllClickToUi())
        return;
    textIn(*_toContractBtn, "Text_contract") =
        LocalisationNoAds::translate("CONTRACT") + " " + toText(town().SaveMainGame.currLevel);
    _toContractBtn->setActive(true);
    // The finger is set on each showing, because the current quest may have changed since the last
    // one.
    _toContractBtn->child("Finger").setActive(QuestController::Instance->GetCurrentTypeQuest() ==
                                              QuestTypeEnum::COMPLITING_CONTRACT);
}

void ArcadeMainUi::HideBtnContract() {
    _toContractBtn->setActive(false);
    _toContractBtn->child("Finger").setActive(false);
}

void ArcadeMainUi::leaveForContract() {
    if (!town().StopAllClickToUi())
        town().GoToContract();
}

void ArcadeMainUi::ShowSellBackPack() {
    if (town().StopAllClickToUi())
        return;
    // The hint and the sound come before the next check, so a press with nothing to sell still
    // counts as the player's first action although no window opens.
    HideHelperArcade();
    townSound::play(townSound::window);
    if (_sellResursWindows->object().active() || town().ResursIsEmpty())
        return;
    // The hero is stopped only after the last check, so a press that opens nothing does not
    // interrupt the walk.
    HeroControllerArcade::instance->StopHero();
    _sellResursWindows->Open();
}

void ArcadeMainUi::ShowBtnUpgradeHero() {
    if (town().StopAllClickToUi())
        return;
    HeroControllerArcade::instance->StopHero();
    _heroUpdateWindows->Open();
}

void ArcadeMainUi::HideUpgradeHeroUi() {
    // The window is closed before the advertisement is tried. Hide returns quietly if the window
    // is already closed, but the attempt is still made.
    _heroUpdateWindows->Hide();
    town().TryShowAdsInterstitial();
}

void ArcadeMainUi::openShop() {
    if (town().StopAllClickToUi())
        return;
    HideHelperArcade();
    // Alpha is zeroed before the shop becomes active, so it does not flash up at the alpha left
    // from last time and the fade covers its full range.
    _shop->get<ui::Group>().alpha = 0;
    _shop->setActive(true);
    fadeShop(true);
}

void ArcadeMainUi::closeShop() {
    fadeShop(false);
    // Buying a face changes both the money and the next price, so the mark on the shop button is
    // worked out again on the way out.
    CheckAtemptShop();
}

void ArcadeMainUi::fadeShop(bool in) {
    townSound::play(townSound::window);
    object().child("Button_shop").setActive(!in);
    // The close button is dead during the fade-out, so a second press cannot start the closing
    // again.
    buttonIn(_shop->child("Shop"), "Button_close").interactable = in;
    auto& group = _shop->get<ui::Group>();
    // Closing the shop within the 0.2 seconds of its opening would otherwise leave two tweens
    // driving the same alpha in opposite directions.
    tween::kill(group);
    // On the way out the shop stays active until the fade has ended; switching it off at once
    // would hide the fade. On the way in it is already active, so the callback changes nothing.
    tween::fade(group, in ? 1 : 0, shopFadeSeconds).onComplete([this, in] { _shop->setActive(in); });
}

void ArcadeMainUi::showSettingUI() {
    if (town().StopAllClickToUi())
        return;
    townSound::play(townSound::window);
    settingWindows->setActive(true);
    HideHelperArcade();
}

void ArcadeMainUi::hideSettingUI() {
    townSound::play(townSound::window);
    settingWindows->setActive(false);
}

void ArcadeMainUi::goToGDPR() {
    services::device().openUrl(serviceSettings().privacyPolicyUrl);
}

void ArcadeMainUi::goToGDPTerm() {
    services::device().openUrl(serviceSettings().termsUrl);
}

} // namespace dustmark
