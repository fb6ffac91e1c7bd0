/*
 * Plays the shop through taps: a scripted store answers each order, and the checks read the save,
 * the sent events and what the screen shows. StoreTest opens and closes the shop, orders and
 * relaunches, while serviceSettings() and calendar() decide how the services behave, so a test
 * sets them before the step that depends on them. AdRemoval reuses the fixture to buy one product
 * by three routes and then runs a common set of checks. The last tests cover small widgets that
 * share the same services.
 */
#include "content/lobby/store/store.h"
#include "engine/storage/preferences.h"
#include "game/core/entities_locator.h"
#include "game/services/daily_timer_in_app_shop.h"
#include "game/services/in_app_shop_ui.h"
#include "game/services/no_ads_windows.h"
#include "game/services/promo_slot_controller.h"
#include "game/services/purchaser.h"
#include "game/ui/ui_image_based_particle_system.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using namespace testing;
using namespace PurchaseHelper;
using enum PurchaseHelper::PurchaseTypeEnum;
using Purchases = ServiceSettings::Purchases;

constexpr double hour = 3600;

class StoreTest : public LevelTest {
protected:
    void openShop() {
        game.tapWhenReady("Tab_store");
        game.run(0.2f);
    }
    void closeShop() {
        game.tapWhenReady("InAppShop/Close");
        game.run(1);
    }
    /// Scrolls down to the offer, and answers the store's dialog.
    void order(const std::string& offer, std::string_view answer = "Store/Buy") {
        // An offer already in view costs no swipe, and the search gives up after 20, so an offer
        // that never appears ends in a tap that finds nothing rather than in an endless loop.
        for (int swipe = 0; swipe < 20 && !canTap(offer + "/Button_money"); ++swipe) {
            game.drag({0.5f, 0.3f}, {0.5f, 0.5f}, 0.5f);
            game.run(2);
        }
        game.tap(offer + "/Button_money");
        game.tapWhenReady(answer);
        game.run(0.5f);
    }
    // Whatever a test reads from the level after this call has passed through the save, not
    // through memory.
    void relaunch() {
        game.relaunch();
        pressOnToLobby(game);
    }
};

TEST(Catalogue, NamesAndSizesItsProducts) {
    EXPECT_EQ(GetFullString(money_pack3), "dustmark.money_pack3");
    EXPECT_EQ(GetFullString(gold_pack1_sale), "dustmark.gold_pack1_sale");
    // Case is ignored in the product part but not in the prefix: MONEY_PACK3 is found, while an
    // upper-case DUSTMARK gives empty.
    EXPECT_EQ(GetTypeOfName("dustmark.MONEY_PACK3"), money_pack3);
    EXPECT_EQ(GetTypeOfName("DUSTMARK.money_pack3"), empty);
    const std::map<PurchaseTypeEnum, int> sizes{{no_ads, 0},        {money_pack6, 200000},    {gold_pack1, 64},
                                                {cards_pack4, 405}, {money_pack1_sale, 6000}, {cards_pack1_sale, 36}};
    for (const auto& [product, size] : sizes)
        EXPECT_EQ(GetRewardCount(product), size) << nameOf(product);
}

TEST_F(StoreTest, ABoughtPackIsCreditedClaimedReportedAndKept) {
    enterLevel(5);
    game.load("5"); // the connection was made by the scene before
    pressOnToLobby(game);
    openShop();
    EXPECT_TRUE(level().pause);
    EXPECT_TRUE(showsText("4.99 USD"));
    order("gold_pack3");
    // The save is read before Claim is tapped, so the credit must not depend on the player
    // collecting the reward.
    EXPECT_EQ(readSave().moneyGold, 256);
    game.tapWhenReady("Panel/Claim");
    EXPECT_THAT(findAll<UiImageBasedParticle>(), SizeIs(10));
    // ElementsAre with one matcher demands exactly one event, while IsSupersetOf lets that event
    // carry further parameters.
    EXPECT_THAT(sent("payment_succeed"),
                ElementsAre(IsSupersetOf(Params{{"inapp_type", "gold_pack3"}, {"currency", "usd"}})));

    closeShop();
    EXPECT_FALSE(level().pause);
    openShop();
    EXPECT_TRUE(InAppShopUi::Instance);
    relaunch();
    // Still 256 and not 512: neither the claim nor the new launch may credit the pack again.
    EXPECT_EQ(level().MoneyGold, 256);
}

TEST_F(StoreTest, ACancelledOrDeclinedPurchaseChangesNothing) {
    enterLevel(5);
    openShop();
    // Two different refusals: the first order is cancelled in the dialog, the second is confirmed
    // there but fails in the store.
    order("money_pack1", "Store/Cancel");
    serviceSettings().store = Purchases::fail;
    order("money_pack1");
    // The relaunch comes before the checks so that a pack delivered at the next start would show
    // as well.
    relaunch();
    EXPECT_EQ(level().Money, 0);
    EXPECT_THAT(sent("payment_succeed"), IsEmpty());
}

TEST_F(StoreTest, APackThatArrivesLateIsCreditedOnce) {
    enterLevel(5);
    serviceSettings().store = Purchases::pending;
    openShop();
    order("DiscountBundle");
    EXPECT_EQ(readSave().Cards.Summ(), 0);
    for (int launch = 0; launch < 2; ++launch) {
        // The store turns ready after the relaunch, so the pack reaches a process that did not
        // place the order. The second pass repeats this and must still find 36 cards, not 72.
        relaunch();
        serviceSettings().store = Purchases::ready;
        game.run(1);
        EXPECT_EQ(readSave().Cards.Summ(), 36);
    }
    // A pack delivered after a relaunch is credited without a payment event. The money pack below
    // arrives in the same run as its order and is the one that gets reported.
    EXPECT_THAT(sent("payment_succeed"), IsEmpty());
    openShop();
    EXPECT_FALSE(canTap("DiscountBundle/Button_money"));

    serviceSettings().store = Purchases::pending;
    order("money_pack2");
    // Delivery here happens with the shop closed, so crediting cannot rely on its window being
    // open.
    closeShop();
    serviceSettings().store = Purchases::ready;
    game.run(1);
    EXPECT_EQ(readSave().money, 10000);
    EXPECT_THAT(sent("payment_succeed"), SizeIs(1));
}

// Hides the level controller for the length of one delivery, as if the pack came when no level was
// there to take it. The controller is put back before returning, since the rest of the game goes
// on using it.
class PurchaserWithoutController : public Purchaser {
    void onStart() override {}
    Delivery ProcessPurchase(const Product& product) override {
        const auto controller = std::exchange(GameController::gameController, {});
        const Delivery answer = Purchaser::ProcessPurchase(product);
        GameController::gameController = controller;
        return answer;
    }
};

TEST_F(StoreTest, APackWaitsForALevelController) {
    enterLevel(5);
    serviceSettings().store = Purchases::pending;
    openShop();
    order("money_pack1");
    // The listener is swapped while the order is still pending, so the delivery goes to the class
    // above.
    services::store().setListener(createObject("Listener").add<PurchaserWithoutController>());
    serviceSettings().store = Purchases::ready;
    game.run(1);
    // The refused delivery must leave the pack waiting: nothing is credited now, and the 5000
    // arrive once a scene has been loaded again.
    EXPECT_EQ(readSave().money, 0);
    game.load("5");
    game.run(1);
    EXPECT_EQ(readSave().money, 5000);
}

TEST_F(StoreTest, ButtonsWaitForTheStoreAndDestroyedOnesAreLeftAlone) {
    // Set before the level is entered, so the shop opens with no prices and shows dashes in their
    // place.
    serviceSettings().online = false;
    enterLevel(5);
    openShop();
    EXPECT_TRUE(showsText("----"));
    EXPECT_FALSE(canTap("no_ads/Button_money"));
    // The second opening puts the first one's buttons out of use before the store answers; the
    // answer must skip those and enable the present ones.
    closeShop();
    openShop();
    serviceSettings().online = true;
    services::store().initialize({{GetFullString(no_ads), ProductType::NonConsumable}},
                                 *EntitiesLocator::Instance().purchaser);
    game.run(0.1f);
    EXPECT_TRUE(canTap("no_ads/Button_money"));
}

TEST_F(StoreTest, TheGiftPaysOnceADayAndTheBundlesTurnAtThree) {
    enterLevel(5, {.multiMoney = 1});
    openShop();
    EXPECT_TRUE(showsText("14h 59m"));
    game.tap("FreeBundle/Button_money");
    EXPECT_EQ(readSave().money, 80);

    // The clock jumps while the shop is closed, so the new state has to be there when it opens.
    const auto returnAfter = [this](double hours) {
        closeShop();
        calendar().advance(hours * hour);
        game.run(1.1f);
        openShop();
    };
    // The countdown showed just under 15 hours. After 14.9 of them the gift is still closed, and
    // 0.1 more carries the clock past the turn.
    returnAfter(14.9);
    EXPECT_FALSE(canTap("FreeBundle/Button_money"));
    returnAfter(0.1);
    game.tap("FreeBundle/Button_money");
    EXPECT_EQ(readSave().moneyGold, 5);
    order("DiscountBundle");
    EXPECT_EQ(readSave().moneyGold, 5 + 77);
    game.tapWhenReady("Panel/Claim");

    // Five days pass between visits, yet the counter takes one step: from 3 it goes to 1, where
    // five steps in a cycle of three would end at 2. The bundle bought earlier is on offer again.
    for (const int day : {3, 1}) {
        returnAfter(5 * 24);
        EXPECT_EQ(preferences().getInt("DailyCounter"), day);
        EXPECT_TRUE(canTap("DiscountBundle/Button_money"));
    }

    auto& counter = getObject("Purchaser").get<DailyTimerInAppShop>();
    // The counter stands at 1 already, so it is moved on first; otherwise the reset would have
    // nothing to undo.
    counter.ForceIncrement();
    counter.ResetCounter();
    EXPECT_EQ(counter.GetCurrentCounter(), 1);
}

// ---- The removal of advertisements

class AdRemoval : public StoreTest, public WithParamInterface<std::string> {};

TEST_P(AdRemoval, EndsInterstitialsForGoodAndLeavesRewards) {
    if (GetParam() == "offer") {
        writeSave({.currLevel = 3});
        game.tapWhenReady("Consent/Continue");
        game.tapWhenReady("ADS_OR_NOADS_window_new/Panel/Buy");
        // Cancelling must leave the window open with a working Buy button, which is used next.
        game.tapWhenReady("Store/Cancel");
        game.tapWhenReady("ADS_OR_NOADS_window_new/Panel/Buy");
        game.tapWhenReady("Store/Buy");
    } else if (GetParam() == "panel") {
        enterLevel(5);
        game.tap("Button_noads");
        game.tapWhenReady("NO_ADS_popup/Window/Panel/Close");
        game.run(0.5f);
        // Closing the panel without buying has to release the pause it took, or the level would
        // stay frozen.
        EXPECT_FALSE(level().pause);
        game.tap("Button_noads");
        game.tapWhenReady("NO_ADS_popup/Window/Panel/Buy");
        EXPECT_TRUE(level().pause);
        game.tapWhenReady("Store/Buy");
    } else {
        enterLevel(5);
        openShop();
        order("no_ads");
        // The bought offer leaves the shop, but the level stays paused until the shop itself is
        // closed.
        EXPECT_FALSE(findObject("no_ads"));
        EXPECT_TRUE(level().pause);
        closeShop();
    }
    // The three routes meet here, so what follows must hold wherever the purchase was made.
    game.run(1);
    EXPECT_FALSE(level().pause);
    EXPECT_TRUE(canTap("HELPER/button"));
    EXPECT_FALSE(canTap("Button_noads"));
    EXPECT_TRUE(readSave().adsOffPurchase);

    enterLevel(5); // on a fresh save, which the store's receipt mends
    game.run(25);
    game.tap("Button_free_money");
    watchAdvert();
    game.run(25);
    winAtOnce();
    pressOnToNextLevel(game);
    // One rewarded advertisement was watched on request; an interstitial on the way to the next
    // level would add a second entry.
    EXPECT_THAT(sent("video_ads_started", "ad_type"), ElementsAre("rewarded"));
}

// The parameter doubles as the test's name, so a new route needs a unique value made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(BoughtIn, AdRemoval, Values("offer", "panel", "shop"),
                         [](const auto& info) { return info.param; });

// ---- The small widgets

TEST_F(StoreTest, TheOfflineNoticeFollowsTheNetwork) {
    enterLevel(1);
    serviceSettings().online = false;
    game.tapWhenReady("Offline/Retry", 3.5f);
    EXPECT_TRUE(showsText("NO CONNECTION"));
    serviceSettings().online = true;
    game.tap("Offline/Retry");
    EXPECT_FALSE(showsText("NO CONNECTION"));
}

TEST_F(StoreTest, ThePrivacyButtonReopensTheConsentScreenAndComesBack) {
    enterLevel(1);
    game.tap("OPTIONS_Button");
    game.tapWhenReady("PrivacySettings");
    game.tapWhenReady("Consent/Continue");
    EXPECT_TRUE(game.runUntil([] { return canTap("PrivacySettings"); }, 1.5f));
}

TEST_F(StoreTest, ThePromotionSlotIsOffUnlessSwitchedOnAfterLevelTen) {
    enterLevel(1);
    EXPECT_FALSE(PromoSlotController::Instance);
    const Template switchedOn{"Promotion", [](Object& root) {
                                  lobby::addPromoSlot(kit::put(root, kit::filling()), {});
                                  // The flag is cleared inside the template, so each slot made
                                  // from it is already switched on when it first ticks.
                                  root.getInChildren<PromoSlotController>()._off = false;
                              }};
    for (const int number : {10, 11, 12}) {
        level().CurrLevel = number;
        const Ref<Object> slot = instantiate(switchedOn, canvas().object());
        game.tick();
        EXPECT_EQ(game.tryTap("PromoSlot"), number > 10);
        // The slot is removed before the next pass, or an old one could answer the tap meant for
        // the new.
        destroyNow(slot);
    }
    // Level 10 gives no click; 11 and 12 give one each, and the two slots promote different games.
    EXPECT_THAT(sent("crosspromo_click", "game"), ElementsAre("torvash", "quillan"));
}

} // namespace
} // namespace dustmark
