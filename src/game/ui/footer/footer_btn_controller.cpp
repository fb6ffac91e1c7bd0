/*
 * Switches the lobby's pages and slides the footer bar. An Open method first asks turnTo, which
 * closes the current page, records the new one and pauses the game; CloseAll leads back to the
 * scope page. The bar's home, taken at creation, is the reference for every slide, and
 * FooterHididng bars page changes until a slide back has finished. The highlighted button belongs
 * to the view and is changed separately, through select.
 */
#include "game/ui/footer/footer_btn_controller.h"

#include "game/combat/indicators/button_to_shot_ui.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/footer/canvas_main_footer.h"
#include "game/ui/main_ui.h"
#include "game/ui/offers/chalange_windows_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/shop/new_shop_controllet.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark {
namespace {

using Page = FooterBtnController::TypeBtnEnum;
using Window = PrefabWindowsUiConteyner::PrefabTypeEnym;

// The order must follow TypeBtnEnum, whose values serve as indices here.
constexpr std::array pageNames{"inAppShop", "shop", "scope", "chalange", "leages"};
constexpr Vec2 fireButtonAway{0, -500};
constexpr float wayBackDelay = 2;

// The same number is the button's id in the view, so the view's buttons must stand in the order of
// the enum.
int indexOf(Page page) {
    return static_cast<int>(page);
}

GameController& controller() {
    return *GameController::gameController;
}

MainUI& lobby() {
    return *EntitiesLocator::Instance().mainUI;
}

Object& makeWindow(Window kind, Ref<Object> parent = {}) {
    return instantiate(EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(kind), parent);
}

void discard(Ref<Object>& window) {
    if (window)
        window->setActive(false);
    // The reference is emptied as the window goes, so a second call finds nothing left to hide.
    destroy(std::exchange(window, {}));
}

} // namespace

void FooterBtnController::onCreate() {
    // From here on the static slideAway, slideBack and returnToPlay can reach the bar; without a
    // registered footer they do nothing.
    EntitiesLocator::Instance().footerController = this;
    // Now, because a window may slide the bar before it has started.
    _startAchor = _rectTransform->anchoredPosition();
}

void FooterBtnController::onStart() {
    using namespace StaticSetting;
    const int level = controller().CurrLevel;
    const bool shops = level >= ShowBtnShop, challenges = controller().CanShowChalangeBnt();
    const bool affordable = FaceCanBuyAny() || HeroCanUpgradeLevelAny();
    FooterView->Init(indexOf(Page::scope),
                     GetLocketBtnArray(level > StartShowAds, shops, challenges, level >= LeaderBoardShowLevel),
                     GetAttendensBtnArray(CanShowAttendensInApp(shops), affordable, challenges, false));
}

// ---- Pages

bool FooterBtnController::isLocked(Page page) const {
    // Until the component is running, every page counts as locked, and the view is not asked.
    return !running() || FooterView->GetBtnById(indexOf(page)).IsLocked();
}

void FooterBtnController::select(Page page) {
    if (!running())
        return;
    FooterView->OnButtonClick(FooterView->GetBtnById(indexOf(page)));
}

bool FooterBtnController::turnTo(Page page) {
    // A refusal leaves the open page, the pause and the marks untouched, and the caller then makes
    // no window.
    if (page == _currTypeTap || controller().FooterHididng || isLocked(page))
        return false;
    // Must come before the assignments below, since it resets the page to scope and lifts the
    // pause.
    CloseAll();
    FooterView->SetButtonAttention(indexOf(page), false);
    _currTypeTap = page;
    controller().pause = true;
    return true;
}

void FooterBtnController::OpenInAppShop() {
    if (turnTo(Page::inAppShop))
        _shopInapp = makeWindow(Window::INAPP_SHOP);
}

void FooterBtnController::OpenShop() {
    if (!turnTo(Page::shop))
        return;
    // The shop is made on the first visit and reused, whereas the in-app shop and the challenges
    // are discarded by CloseAll and made anew.
    if (!_shop) {
        _shop = makeWindow(Window::SHOP);
        _shop->setActive(false);
    }
    _shop->get<NewShopControllet>().OpenShop();
}

void FooterBtnController::OpenChalange() {
    if (turnTo(Page::chalange))
        _chalangeWindows = makeWindow(Window::CHALANGE, lobby().object());
}

void FooterBtnController::OpenLeages() {
    if (turnTo(Page::leages))
        lobby().OpenLeaderBoard();
}

void FooterBtnController::CloseAll() {
    // The open shop, or list of challenges, may also be the one that a button of the lobby made.
    if (NewShopControllet::Instance)
        NewShopControllet::Instance->CloseShop();
    discard(_shopInapp);
    discard(_chalangeWindows);
    if (auto* list = findFirst<ChalangeWindowsUi>())
        list->object().setActive(false);
    lobby().CloseLeaderBoard();
    _currTypeTap = Page::scope;
    controller().pause = false;
}

void FooterBtnController::returnToPlay() {
    const auto footer = EntitiesLocator::Instance().footerController;
    if (!footer || footer->_currTypeTap == Page::scope)
        return;
    // Has to run before CloseAll: it returns at once on the scope page, which is what CloseAll
    // sets.
    footer->StartTweenHelper();
    footer->CloseAll();
    // CloseAll changes the page but not the highlighted button, and the view ignores presses while
    // FooterHididng is set, so the selection has to wait.
    footer->startRoutine(footer->selectPlayOnceBack());
}

Routine FooterBtnController::selectPlayOnceBack() {
    co_await until([] { return !controller().FooterHididng; });
    // The page is read after the wait, so the highlight follows whichever page is current by then.
    select(_currTypeTap);
}

// ---- Slides

// A slide back that has been overtaken must not free the buttons.
Tween FooterBtnController::slideTo(Vec2 position) {
    tween::kill(*_rectTransform);
    return tween::anchoredMove(*_rectTransform, position, _duration).ease(_typeTween);
}

void FooterBtnController::HideFootBar() {
    // Measured from home and not from the present position, so repeated calls do not push the bar
    // further down.
    slideTo(_startAchor - Vec2{0, _dist});
}

void FooterBtnController::ShowFootBar() {
    // The flag falls only on completion, so buttons do not respond while the bar is still on its
    // way.
    slideTo(_startAchor).onComplete([] { controller().FooterHididng = false; });
}

void FooterBtnController::slideAway() {
    if (const auto footer = EntitiesLocator::Instance().footerController)
        footer->HideFootBar();
}

void FooterBtnController::slideBack() {
    if (const auto footer = EntitiesLocator::Instance().footerController)
        footer->ShowFootBar();
}

void FooterBtnController::StartTweenHelper() {
    log::info("StartTweenHelper:{}", pageNames.at(indexOf(_currTypeTap)));
    if (_currTypeTap == Page::scope)
        return;
    Object& helper = lobby().object().child("HelperPlace/HELPER");
    auto& rect = helper.get<ui::Rect>();
    // A slide that is under way ends first, or its passing place would become the button's home.
    tween::complete(rect);
    const Ref<ButtonToShotUI> fireButton = helper.child("button").get<ButtonToShotUI>();
    const Vec2 home = rect.anchoredPosition();
    // The fire button stays blocked during its rise from below and is freed when it reaches home.
    fireButton->SetBlock(true);
    rect.setAnchoredPosition(fireButtonAway);
    tween::anchoredMove(rect, home, _durationHelperTween).ease(_tweenHelper).onComplete([fireButton] {
        fireButton->SetBlock(false);
    });
}

// ---- The tutorial's last step

void FooterBtnController::TryShowNextTutor() {
    startRoutine(showWayBack());
}

Routine FooterBtnController::showWayBack() {
    co_await seconds(wayBackDelay);
    // No hint is needed if the scope page has been reached during the delay.
    if (_currTypeTap == Page::scope)
        co_return;
    TutorHelper->OnClickBtnEvent.subscribe(*this, [this] {
        // The handler removes itself first, so one click on the helper leads to one selection.
        TutorHelper->OnClickBtnEvent.unsubscribe(*this);
        TutorHelper->object().setActive(false);
        select(Page::scope);
    });
    // While a window has the bar away the play button is out of reach, and the overlay would leave no way on.
    while (_currTypeTap != Page::scope) {
        // Checked anew every frame, with a tolerance of one unit, so the overlay goes when the bar
        // leaves and returns with it.
        const bool barIsHome = distance(_rectTransform->anchoredPosition(), _startAchor) < 1;
        TutorHelper->object().setActive(barIsHome && !controller().FooterHididng);
        co_await nextFrame();
    }
    // The loop also ends when the scope page was reached without the helper, which may then still
    // be showing.
    TutorHelper->object().setActive(false);
}

} // namespace dustmark
