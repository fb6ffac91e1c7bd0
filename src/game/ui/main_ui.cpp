// The level canvas as the lobby.
#include "game/ui/main_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/services/no_ads_windows.h"
#include "game/ui/footer/canvas_main_footer.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/offers/offer_names.h"
#include "game/ui/offers/popup_chalange_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/shop/new_shop_controllet.h"

namespace dustmark {
namespace {

constexpr float claimPollPeriod = 2;

} // namespace

void MainUI::onCreate() {
    // This comes first because `findWidgets` and the steps after it ask `isCurveLevel`, which
    // reads the game type through `_gc`.
    _gc = GameController::gameController;
    EntitiesLocator::Instance().mainUI = this;
    findWidgets();
    DisableBar();
    scaleForScreen();
    // A phone may report its final size only after the first frames.
    callAfter(1, &MainUI::scaleForScreen);
    // This has to follow `findWidgets`: without `_noAdsBtn` the calls that show or hide the button
    // do nothing.
    ShowOrHideBtnAds();
    if (StaticSetting::AnyBonusLevelType(_gc->gameType))
        mainAim->object().setActive(true);
    showOrHideGold();
    CheckShopAttendens();
    // It comes with the footer's page for the same shop.
    ShopButton->setActive(!isCurveLevel() && _gc->CurrLevel >= StaticSetting::ShowBtnShop);
    if (!isCurveLevel()) {
        Object& town = object().child("Button_arcade");
        // The button loses its listeners as well as its place on screen, so showing it again would
        // not bring its action back.
        town.get<ui::Button>().pressed.clear();
        town.setActive(false);
    }
    checkLeague();
}

void MainUI::onStart() {
    // Creation does not set `_ads`; the methods that show adverts count on this line having run.
    _ads = EntitiesLocator::Instance().maxAds;
    // A curve level counts its own challenge levels, so its title takes the number from the save's
    // challenge data and not from `CurrLevel`.
    if (isCurveLevel())
        _contractText->text = fmt::format("<color=#A68463>{} </color><color=#FF7062>{}</color>",
                                          LocalisationNoAds::translate("Contract"), curveLevel());
    else
        _contractText->text = fmt::format("{} {}", LocalisationNoAds::translate("CONTRACT"), _gc->CurrLevel);
    setMoneyUI();
    callEvery(claimPollPeriod, claimPollPeriod, &MainUI::refreshClaimAds);
}

bool MainUI::isCurveLevel() const {
    return _gc->gameType == GameTypes::SlowBullet;
}

int MainUI::curveLevel() const {
    // Only the first record is read, so the save must hold at least one before a curve level asks
    // for its number.
    return _gc->GetSave().CurveBulletDataChalange.at(0).LevelChalange;
}

// The paths follow the names in the scene, so an object renamed or moved there has to be changed
// here too. `scope`, `shotWindows` and `winWindows` must be set on the scene object beforehand.
void MainUI::findWidgets() {
    const Object& canvas = object();
    _noAdsBtn = canvas.child("Button_noads");
    _reloadTrans = scope->child("Bullets_cont/b1").get<ui::Rect>();
    _contractText = canvas.child("WANTED_window/LEVELS_window/Contract_text_mesh").get<ui::Text>();
    _banditCountText = shotWindows->child("Targets_icons/Bandits_icon/Bandits_num").get<ui::Text>();
    _moneyText = canvas.child("MONEY_count/Money_count_Text").get<ui::Text>();
    _moneyGoldText = canvas.child("MONEY_2_count/Money_count_Text").get<ui::Text>();
    _levelBar =
        winWindows->child(isCurveLevel() ? "Levels_bar/Bullets_yellow" : "Down_X/Free/Levels_bar/Bullets_yellow");
}

void MainUI::scaleForScreen() {
    object().get<ui::Canvas>().match = StaticSetting::isTable() ? 1.f : 0.f;
}

void MainUI::showOrHideGold() {
    HideObject("Upgrades");
    // Either condition is enough to hide the gold counter. Nothing here switches it on, so
    // otherwise it stays as the scene has it.
    if (_gc->CurrLevel < StaticSetting::EnableDropGoldOnLevel || !_gc->GoldUpgradesOn())
        moneyGoldContainer->setActive(false);
}

void MainUI::HideAndShowAllElementOnStartLevel() {
    // `HideObject` passes over a name the canvas lacks, so one list can serve canvases with
    // different lobby parts.
    for (const char* lobbyPart : {"WANTED_window", "Buttons", "Button_noads", "RightButtons", "Button_exit",
                                  "Button_arcade", "Upgrades", "MONEY_count", "MONEY_2_count"})
        HideObject(lobbyPart);
    hideSkipBtn();
    // A challenge keeps its footer on screen.
    const auto footer = EntitiesLocator::Instance().footerController;
    if (footer && !isCurveLevel())
        footer->FooterView->Hide();
}

void MainUI::ShowObject(std::string_view objName) {
    if (Object* child = object().findChild(objName))
        child->setActive(true);
}

void MainUI::HideObject(std::string_view objName) {
    if (Object* child = object().findChild(objName))
        child->setActive(false);
}

// ---- Advertisement offers

void MainUI::showSkipBtn() {
    showSkipButton(true);
}

void MainUI::hideSkipBtn() {
    showSkipButton(false);
}

void MainUI::showSkipButton(bool shown) {
    Object* skip = object().findChild("SkipLevel");
    if (!skip)
        return;
    // The object's own switch is not enough: its picture, press and caption can each be disabled
    // separately, so all of them are set to the same state. Picture and press are optional, but a
    // child named "Text" has to carry a text.
    skip->setActive(shown);
    if (auto* image = skip->find<ui::Image>())
        image->setEnabled(shown);
    if (auto* press = skip->find<ui::Button>())
        press->setEnabled(shown);
    if (const Object* caption = skip->findChild("Text"))
        caption->get<ui::Text>().setEnabled(shown);
}

void MainUI::btnSkipLevelStart() {
    if (ShopButton)
        ShopButton->setActive(false);
    _ads->showAdsSkipLevel();
}

void MainUI::showAdsFreeMoney() {
    _ads->showAdsFreeMoney();
}

// ---- The small windows

void MainUI::openWindow(Ref<Object>& window, std::string_view resourcePath) {
    // An empty reference means that the window has not been made yet. Later openings activate the
    // same instance, so a prefab is loaded once for each `Ref` passed in.
    if (!window)
        window = instantiate(loadTemplate(resourcePath), object());
    window->setActive(true);
}

void MainUI::showSettingUI() {
    openWindow(_settingWindows, "prebaf/NEW_WINDOWS_UI/OPTIONS_window_new");
    // The pause outlasts this call. When a defeat closes the window, `LoseUI` has to lift it
    // itself.
    _gc->pause = true;
    EntitiesLocator::Instance().prefabWindowsUiConteyner->StartTryHideFooret();
}

bool MainUI::getSettingEnable() const {
    // The reference is empty until the settings are first opened, so it is tested before the
    // object is asked.
    return _settingWindows && _settingWindows->active();
}

void MainUI::showRestartWindows() {
    openWindow(_restartWindows, "prebaf/NEW_WINDOWS_UI/RELOAD_window_new");
    _gc->pause = true;
}

void MainUI::RestartWindowsBtn() {
    _gc->restart(false);
}

void MainUI::showInternetOff() {
    openWindow(_noInternetWindows, "prebaf/NEW_WINDOWS_UI/NoInternet_window_new");
    _gc->pause = true;
}

void MainUI::showStartWindows() {
    // The victory window gives way first, so that the two do not show together.
    winWindows->setActive(false);
    openWindow(_rate_windows, "prebaf/NEW_WINDOWS_UI/Rate_window_new");
}

// ---- The shops and the challenges

void MainUI::openShop() {
    // Unlike the windows of `openWindow`, the shop is made without this canvas as its parent, from
    // a prefab that the container hands out.
    if (!_shop) {
        using Windows = PrefabWindowsUiConteyner;
        _shop =
            instantiate(EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(Windows::PrefabTypeEnym::SHOP));
        // A new shop is switched off at once, so that `OpenShop` below finds it inactive on the
        // first opening, too.
        _shop->setActive(false);
    }
    _shop->get<NewShopControllet>().OpenShop();
}

bool MainUI::ShopIsActive() const {
    return _shop && _shop->active();
}

void MainUI::CheckShopAttendens() {
    if (isCurveLevel() || !ShopButton)
        return;
    // One affordable purchase, of either kind, is enough, and both marks on the button follow the
    // same answer.
    const bool affordable = StaticSetting::FaceCanBuyAny() || StaticSetting::HeroCanUpgradeLevelAny();
    ShopButton->child("Attention_shop").setActive(affordable);
    ShopButton->child("Mask_flash").setActive(affordable);
}

void MainUI::ShowInAppShop() {
    constexpr auto store = FooterBtnController::TypeBtnEnum::inAppShop;
    const auto footer = EntitiesLocator::Instance().footerController;
    // Without a footer, or with the page locked, the call ends here, before the page or the
    // selection has changed.
    if (!footer || footer->isLocked(store))
        return;
    footer->OpenInAppShop();
    // `OpenInAppShop` is followed by `select` because the latter moves only the selection and
    // opens no page.
    footer->select(store);
}

void MainUI::OpenPopupChalange(ChalengeDataDescription::TypeChalange typeGame) {
    // This test comes before anything is recorded, so a refused death match leaves no stored
    // level, no queue entry and no pause. Other challenge types are not held back here.
    if (typeGame == ChalengeDataDescription::TypeChalange::DeathMatch && !_gc->DeathMatchOn())
        return;
    preferences().setInt(offers::lastChallengeLevelKey, _gc->CurrLevel);
    // The queue entry and the pause are set before the popup exists, so its `Init` already runs
    // with both in place.
    _gc->AnyWindowsIsOpenQueue.emplace_back(offers::challengeWindow);
    _gc->pause = true;
    const Template offer = EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(
        PrefabWindowsUiConteyner::PrefabTypeEnym::CHALANGE_POPUP);
    instantiate(offer, object()).get<PopupChalangeUi>().Init(typeGame);
}

void MainUI::StartIO() {
    GameController::LoadScreneFade(StaticSetting::IOBuildIndexStart);
}

// ---- The removal of advertisements

void MainUI::ShowOrHideBtnAds() {
    // The button is hidden first, so each condition below that fails simply leaves it hidden.
    onlyHideBtnNoAds();
    if (isCurveLevel())
        return;
    log::info("ShowOrHideBtnAds CurrLevel={} AdsOffPurchase={} StaticSetting.EnableBuyAds={} _purchaser={}",
              _gc->CurrLevel, MyDebug::flagText(_gc->AdsOffPurchase), MyDebug::flagText(StaticSetting::EnableBuyAds),
              EntitiesLocator::Instance().purchaser ? "Purchaser" : "");
    // The comparison is strict: if `StartShowAds` were 5, level 5 would still go without the
    // button and level 6 would show it.
    if (_gc->CurrLevel > StaticSetting::StartShowAds && !_gc->AdsOffPurchase)
        showBtnNoAds();
}

void MainUI::showPopap_no_ads() {
    popapWindows->setActive(true);
    // The window is activated before its own `show` runs, and the button comes with it, whatever
    // `ShowOrHideBtnAds` decided earlier.
    popapWindows->get<NoAdsWindowsUI>().show();
    showBtnNoAds();
}

void MainUI::showBtnNoAds() {
    if (_noAdsBtn)
        _noAdsBtn->setActive(true);
}

void MainUI::onlyHideBtnNoAds() {
    if (_noAdsBtn)
        _noAdsBtn->setActive(false);
}

void MainUI::hideBtnNoAds() {
    onlyHideBtnNoAds();
    // This also closes the popup, which `onlyHideBtnNoAds` leaves alone. It needs `popapWindows`
    // to be set, while a missing button is tolerated.
    popapWindows->get<NoAdsWindowsUI>().hide();
}

} // namespace dustmark
