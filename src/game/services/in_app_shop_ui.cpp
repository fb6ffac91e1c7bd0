/*
 * Runs the shop window, which holds the game paused from its start until Close. The stored day
 * counter selects the daily discount. The free bundle is granted here on a press, whereas bought
 * packs are credited to the game and then shown in a claim window. Marks in the preferences hide
 * the button of a daily bundle that has been taken, and the time to the next reset is rewritten
 * about once a second.
 */
#include "game/services/in_app_shop_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/number_formatting_utils.h"
#include "game/core/static_setting.h"
#include "game/services/claim_windows_ui.h"
#include "game/services/daily_timer_in_app_shop.h"
#include "game/services/purchase_btn.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {
namespace {

using PurchaseHelper::PurchaseTypeEnum;
using PurchaseHelper::RewardTypeClaim;

constexpr int freeGold = 5;
constexpr int baseLevelMoney = 100;
constexpr float freeShareOfLevelMoney = 0.75f;
constexpr int mostFlyingIcons = 10;
// The shop tests the mark only for being above zero, so the exact number does not matter here.
constexpr int freeBundleTaken = 101;
// Indexed by day minus one: cards on day 1, gold on day 2, money on day 3.
constexpr std::array discountOfDay{PurchaseTypeEnum::cards_pack1_sale, PurchaseTypeEnum::gold_pack1_sale,
                                   PurchaseTypeEnum::money_pack1_sale};

void showContents(const Object& bundle, TexturePtr picture, int amount) {
    bundle.child("Frame/Icon").get<ui::Image>().picture = std::move(picture);
    bundle.child("Text_count").get<ui::Text>().text = NumberFormattingUtils::FormatToRoundString(amount);
}

} // namespace

void InAppShopUi::onCreate() {
    Instance = this;
    _gc = GameController::gameController;
}

void InAppShopUi::onStart() {
    _gc->pause = true;
    // The bundles' parts are looked up before SetDailyTypeRevard, which already needs the discount
    // button.
    _timerDailyFree = _dailyFreeBundle->child("Text_timer").get<ui::Text>();
    _timerDailyDiscount = _dailyDiscountBundle->child("Text_timer").get<ui::Text>();
    _dailyFreeBtn = _dailyFreeBundle->child("Button_money").get<ui::Button>();
    _dailyDiscountBtn = _dailyDiscountBundle->child("Button_money").get<ui::Button>();
    CheckBuyNoAds();
    SetDailyTypeRevard();

    _dailyFreeBtn->pressed.replace(*this, &InAppShopUi::ClimeFree);
    _dailyFreeBtn->object().setActive(preferences().getInt(StaticSetting::FREE_REVARD_CLIMED_KEY) <= 0);
    // No handler is added in place of the cleared ones; the offer itself is set on the PurchaseBtn
    // of the same object.
    _dailyDiscountBtn->pressed.clear();
    hideBoughtDiscount();
}

void InAppShopUi::CheckBuyNoAds() {
    if (_gc->AdsOffPurchase)
        _noAdsWindow->setActive(false);
}

// Ends the pause whatever its state was before the shop opened.
void InAppShopUi::Close() {
    _gc->pause = false;
    destroy(object());
}

Object& InAppShopUi::counterIconOf(RewardTypeClaim kind) const {
    // Indexed by the numeric value of the kind, so the names must stand in the order of
    // RewardTypeClaim.
    constexpr std::array counters{"MONEY_count", "GOLD_count", "CARD_win_count"};
    return object().child(counters.at(static_cast<std::size_t>(kind))).child("Image_end");
}

// ---- The daily bundles

void InAppShopUi::SetDailyTypeRevard() {
    _dayOfRevard = preferences().getInt(StaticSetting::DAILY_COUNTER_KEY);
    log::info("SetDailyTypeRevard _dayOfRevard:{}", _dayOfRevard);
    showContents(*_dailyFreeBundle, _freeImage[freeBundleIsMoney() ? 0 : 1], freeAmount());

    // A counter outside 1 to 3 would index past the tables. The discount is then shown without a
    // picture and with a zero, and its PurchaseId is left alone.
    if (_dayOfRevard < 1 || _dayOfRevard > std::ssize(discountOfDay)) {
        showContents(*_dailyDiscountBundle, nullptr, 0);
        return;
    }
    const PurchaseTypeEnum discount = discountOfDay[_dayOfRevard - 1];
    _dailyDiscountBtn->object().get<PurchaseBtn>().PurchaseId = discount;
    showContents(*_dailyDiscountBundle, _discountImage[_dayOfRevard - 1], PurchaseHelper::GetRewardCount(discount));
}

int InAppShopUi::freeAmount() const {
    if (!freeBundleIsMoney())
        return freeGold;
    const auto levelMoney = static_cast<float>(StaticSetting::getMoneyForLevel(baseLevelMoney, _gc->MultiMoney));
    // Takes three quarters of the level money and rounds to a multiple of ten: 250 gives 187.5,
    // then 18.75, which rounds to 19 and makes 190.
    return 10 * roundToInt(levelMoney * freeShareOfLevelMoney / 10);
}

void InAppShopUi::ClimeFree() {
    preferences().setInt(StaticSetting::FREE_REVARD_CLIMED_KEY, freeBundleTaken);
    const bool isMoney = freeBundleIsMoney();
    const int amount = freeAmount();
    (isMoney ? _gc->Money : _gc->MoneyGold) += amount;
    // The icons only illustrate the amount: 5 gold sends five of them, 190 money sends ten.
    particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::Swap,
                                {.particlesCount = std::clamp(amount, 0, mostFlyingIcons),
                                 .type = isMoney ? CurrencyType::Cash : CurrencyType::Gold,
                                 .from = _dailyFreeBundle,
                                 .to = counterIconOf(isMoney ? RewardTypeClaim::money : RewardTypeClaim::gold)});
    _gc->saveGame();
    _gc->MainUI->setMoneyUI();
    _dailyFreeBtn->object().setActive(false);
}

// Relies on the stored mark, which this class reads but does not write. After a purchase the mark
// must be set before SetDicountBuy runs, or the button stays.
void InAppShopUi::hideBoughtDiscount() {
    if (preferences().getInt(StaticSetting::DISCOUNT_REVARD_CLIMED_KEY) > 0)
        _dailyDiscountBundle->child("Button_money").setActive(false);
}

void InAppShopUi::onUpdate() {
    _timeUpdateTimer -= time().delta;
    if (_timeUpdateTimer > 0)
        return;
    // Set afresh, not increased, so a long frame causes one refresh and no burst. Nothing drifts,
    // as the text is worked out from the clock each time.
    _timeUpdateTimer = 1;
    const DateTime now = calendar().now();
    const int left = static_cast<int>(DailyTimerInAppShop::nextReset(now).secondsSince(now));
    // 7384 seconds left become 2h 3m 4s.
    _timeString = LocalisationNoAds::translateFormat("{0}h {1}m {2}s", left / 3600, left / 60 % 60, left % 60);
    _globalTimer->text = _timerDailyFree->text = _timerDailyDiscount->text = _timeString;
}

// ---- Bought packs

void InAppShopUi::SetMoneyBuy(PurchaseTypeEnum type, int val) {
    _gc->SetMoneyBuyPack(val);
    openClaimWindow(type, val);
}

void InAppShopUi::SetGoldBuy(PurchaseTypeEnum type, int val) {
    _gc->SetGoldBuyPack(val);
    openClaimWindow(type, val);
}

void InAppShopUi::SetCardBuy(PurchaseTypeEnum type, int val) {
    _gc->SetCardBuyPack(val);
    openClaimWindow(type, val);
}

void InAppShopUi::SetDicountBuy(PurchaseTypeEnum type, int val) {
    // The daily discount may be cards, gold or money, so the type decides what is credited.
    PurchaseHelper::credit(*_gc, type, val);
    hideBoughtDiscount();
    openClaimWindow(type, val);
}

void InAppShopUi::openClaimWindow(PurchaseTypeEnum type, int val) {
    const Template window = EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(
        PrefabWindowsUiConteyner::PrefabTypeEnym::INAPP_CLAIM_WINDOWS);
    // Init follows at once, because the new window knows no pack until it is given one.
    instantiate(window, object()).get<ClaimWindowsUI>().Init(type, val);
}

} // namespace dustmark
