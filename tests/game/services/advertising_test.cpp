/*
 * Checks the flow of advertisements from a request to its reward or cancellation, with the advert
 * service set to be ready, to fail or to have none. The first group runs in a small scene of its
 * own, where a guarded button writes its outcomes into a string and the analytics events are
 * drained between steps. The second runs in a real level and checks what every kind of placement
 * reports and grants. Common to both is that a request must end in some outcome, that a reward
 * comes at most once, and that closing an advert grants nothing.
 */
#include "content/kit/widgets/widgets.h"
#include "engine/storage/json.h"
#include "game/core/entities_locator.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"
#include "game/services/ads_button_guards.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"
#include "support/level_fixture.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

using testing::ElementsAre;
using Ads = ServiceSettings::Ads;

/// A scene without a level controller, whose wrapper serves one guarded button.
class Adverts : public GameTest {
protected:
    Adverts() {
        registerScene(500, "adverts", [this](Object& top) {
            top.addChild("MaxAds").add<MaxAds>();
            Object& button = kit::button(kit::canvas(top, "Canvas"), "Offer", "FREE").object();
            auto& guard = button.add<AdsCheckerOnButton>();
            guard._enentName = "Free Gift";
            guard._adsYes = kit::node(button, "Yes");
            guard._adsNo = kit::node(button, "No");
            kit::node(button, "Mask_flash");
            // Both callbacks append to one string, so a single comparison covers which outcomes
            // came, how often and in what order.
            guard._compliteAds.bind(guard, [this](Component&) { outcomes += "reward "; });
            guard._eventCancel.bind(guard, [this](Component&) { outcomes += "cancel "; });
        });
    }

    void enter() {
        game.load("adverts");
        // Gives the first adverts time to load and the guard time to unlock its button. The events
        // of this start are then thrown away.
        game.run(1.5f);
        game.takeEvents();
    }

    static MaxAds& ads() { return *EntitiesLocator::Instance().maxAds; }

    std::vector<std::string> events() {
        std::vector<std::string> all;
        // Taking the events empties the list, so a second call returns just what came since the
        // first. An event without a result leaves nothing after the colon, as in "purchase:".
        for (const Json& event : game.takeEvents())
            all.push_back(event["name"].get<std::string>() + ":" + event["params"].value("result", ""));
        return all;
    }

    std::string outcomes;
};

TEST_F(Adverts, AFinishedAdvertRewardsOnceAndAClosedOneDoesNot) {
    enter();
    // Half speed tells a restored time scale from one that was merely reset to 1.
    time().scale = 0.5f;
    game.tap("Offer");
    game.run(2.5f);
    EXPECT_EQ(time().scale, 0);
    EXPECT_FALSE(canTap("Advert/Finish") || canTap("Offer") || ads().getIsLoadRevard());
    game.tapWhenReady("Advert/Finish", 1);
    EXPECT_EQ(time().scale, 0.5f);
    // A rewarded advert also starts the waiting period for the next interstitial.
    EXPECT_FALSE(TimerForAds::isReadyToShow());
    EXPECT_THAT(events(), ElementsAre("video_ads_available:success", "video_ads_started:start",
                                      "ad_revenue:", "purchase:", "ad_impression:", "video_ads_watch:watched"));

    game.tapWhenReady("Offer");
    game.tapWhenReady("Advert/Close");
    EXPECT_EQ(events().back(), "video_ads_watch:canceled");
    EXPECT_EQ(outcomes, "reward cancel ");
}

TEST_F(Adverts, NoFlowHangsWhenAdvertsFailOrRunOut) {
    enter();
    // Here the advert is there to be asked for but fails when shown, so the cancellation needs
    // some time. With none at all it comes within the tap.
    serviceSettings().ads = Ads::fail;
    game.tap("Offer");
    game.run(1.5f);
    EXPECT_EQ(outcomes, "cancel ");

    serviceSettings().ads = Ads::none;
    game.tap("Offer"); // before the next poll has locked it
    EXPECT_EQ(outcomes, "cancel cancel ");
    EXPECT_EQ(events().back(), "video_ads_available:not_available");
    game.run(3);
    EXPECT_FALSE(canTap("Offer") || ads().showInterstitial("lose_level"));

    serviceSettings().ads = Ads::ready;
    // The button comes back by itself within three seconds, with no reload of the scene.
    game.tapWhenReady("Offer", 3);
}

TEST_F(Adverts, FailedLoadsAreRetriedAtDoublingIntervals) {
    struct Listener : Entity {
    } listener;
    std::vector<int> failures;
    writeSave({.adsOffPurchase = true}); // so that only one format counts
    serviceSettings().ads = Ads::none;
    services::advertising().rewarded().loadFailed.subscribe(
        listener, [&](const AdError&) { failures.push_back(static_cast<int>(time().inScene)); });
    registerScene(501, "no button", [](Object& top) { top.addChild("MaxAds").add<MaxAds>(); });
    game.load("no button");
    game.run(20);
    // The waits are 2, 4 and 8 seconds, so the failures fall at 0, 2, 6 and 14. The next wait
    // would be 16 and end at 30, beyond the 20 seconds run here.
    EXPECT_THAT(failures, ElementsAre(0, 2, 6, 14));
}

TEST_F(Adverts, AWrapperThatIsGoneHearsNothingMore) {
    enter();
    game.tap("Offer");
    // The scene is replaced while the advert is still open, so its end reaches a wrapper that no
    // longer exists. Neither a reward nor an event may follow.
    game.load("adverts");
    game.tapWhenReady("Advert/Finish");
    EXPECT_EQ(outcomes, "");
    EXPECT_THAT(events(), testing::Not(testing::Contains("video_ads_watch:watched")));
    game.tapWhenReady("Offer");
}

TEST_F(Adverts, AdRemovalAndTheDeveloperSwitchRefuseInterstitials) {
    enter();
    // An interstitial has to succeed first, so that the refusal below can be put down to the
    // removal of adverts.
    ASSERT_TRUE(ads().showInterstitial("win_next_level"));
    game.tapWhenReady("Advert/Finish");
    game.run(0.1f);
    ads().disableAdsForBuy();
    game.takeEvents();
    EXPECT_FALSE(ads().showInterstitial("win_next_level"));
    EXPECT_THAT(events(), testing::IsEmpty());

    writeSave({.adsOff = true});
    enter();
    EXPECT_FALSE(ads().showInterstitial("win_next_level"));
    StaticSetting::DevMenuEnable = true;
    game.tap("Offer");
    // With the developer switch on, the tap itself gives the reward: no advert opens and no event
    // is sent.
    EXPECT_EQ(outcomes, "reward ");
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(Adverts, TheLockCountsDownWhileItHoldsItsButton) {
    enter();
    const Template lockedButton{"Locked", [](Object& root) {
                                    Object& lock =
                                        kit::node(kit::button(kit::makeCanvas(root), "Upgrade", "").object(), "Lock");
                                    // The component sits on the parent of what it shows and hides,
                                    // so it keeps running while the cover is hidden.
                                    Object& cover = kit::node(lock, "Cover");
                                    kit::readout(cover, "Text", "");
                                    lock.add<CheckLockBtnAds>()._lock = cover;
                                }};
    Object& root = instantiate(lockedButton);
    const auto& button = root.getInChildren<ui::Button>();
    EXPECT_TRUE(button.interactable);

    root.getInChildren<CheckLockBtnAds>().SetWait(true);
    // The half second puts every reading in the middle of a displayed second, away from the moment
    // the number changes.
    game.run(0.5f);
    std::string shown;
    for (int second = 0; second < 8; ++second) {
        game.run(1);
        shown += root.descendant("Cover").getInChildren<ui::Text>().text;
    }
    // After 0 the count starts again at 5, and the button stays locked until the lock itself is
    // switched off.
    EXPECT_EQ(shown, "54321054");
    EXPECT_FALSE(button.interactable);
    root.descendant("Lock").setActive(false);
    EXPECT_TRUE(button.interactable);
}

TEST_F(Adverts, PacingTakesTheRemotePeriodAndTheTownsOwn) {
    // The spaces around the number must not keep it from being read.
    serviceSettings().remote["interstitial_timer"] = " 7.5 ";
    game.run(1);
    // A second timer must not make the waiting time pass twice as fast.
    createObject("Second timer").add<TimerForAds>();
    const auto secondsUntilReady = [&] {
        const double start = game.seconds();
        EXPECT_TRUE(game.runUntil(TimerForAds::isReadyToShow, 100));
        return game.seconds() - start;
    };
    EXPECT_EQ(secondsUntilReady(), 0);
    TimerForAds::showed();
    EXPECT_NEAR(secondsUntilReady(), 7.5, 0.05);
    TimerForAds::SwichTypeTimer(true);
    // Both periods count from the same showing: 7.5 of the town's 60 seconds have already passed,
    // which leaves 52.5.
    EXPECT_NEAR(secondsUntilReady(), 60 - 7.5, 0.05);
}

/// What each grant does is tested with the window that offers it.
class Placements : public LevelTest {
protected:
    static MaxAds& ads() { return *EntitiesLocator::Instance().maxAds; }

    /// The level has been restarted once, so that it offers the skip.
    void enterRestartedLevel() {
        enterLevel(1);
        level().restart(false);
        ASSERT_TRUE(game.runUntil([] { return canTap("SkipLevel"); }));
        game.run(1);
    }
};

TEST_F(Placements, EachIsReportedUnderItsNameAndGrantsNothingWhenClosed) {
    const std::pair<const char*, void (*)()> placements[]{
        {"bundle", [] { ads().showAdsBundle(); }},
        {"aimupdate", [] { ads().showAdsAim(); }},
        {"healupdate", [] { ads().showAdsHealOrDamge("heal"); }},
        {"reloadupdate", [] { ads().showAdsReload(); }},
        {"bulletupdate", [] { ads().showAdsBullet(); }},
        {"bonus_x5", [] { ads().showAdsXXMoney(5); }},
        {"free_money_btn", [] { ads().showAdsFreeMoney(); }},
        {"skip_level_btn", [] { ads().showAdsSkipLevel(); }},
    };
    enterRestartedLevel();
    // The whole save is compared as text, so a grant of any kind would show, not just money.
    const std::string savedBefore = toJsonText(readSave());
    std::vector<std::string> names;
    for (const auto& [name, show] : placements) {
        names.emplace_back(name);
        show();
        game.tapWhenReady("Advert/Close");
        game.run(1);
    }
    // Every placement must appear once in each of the three events, in the order of the calls.
    for (const char* event : {"video_ads_available", "video_ads_started", "video_ads_watch"})
        EXPECT_EQ(sent(event, "placement"), names) << event;
    EXPECT_THAT(sent("video_ads_watch", "result"), testing::Each("canceled"));
    EXPECT_EQ(toJsonText(readSave()), savedBefore);
    EXPECT_FALSE(level().LevelEnd() || canTap("SkipLevel"));
}

TEST_F(Placements, AWatchedOneGrantsOnceHoweverOftenItWasAskedFor) {
    enterLevel(1);
    game.run(1);
    ads().showAdsFreeMoney();
    // The second request arrives while the first is being served. It is answered as not available,
    // and the money ends at 300, not 600.
    ads().showAdsFreeMoney();
    watchAdvert();
    game.run(4);
    EXPECT_EQ(readSave().money, 300);
    EXPECT_THAT(sent("video_ads_available", "result"), ElementsAre("success", "not_available"));
    EXPECT_THAT(sent("video_ads_watch", "result"), ElementsAre("watched"));
}

TEST_F(Placements, AContinueWithoutAnAdvertisementRestartsTheLevel) {
    enterLevel(1);
    loseAtOnce();
    // The reference turns empty once the old controller is destroyed, which shows that the level
    // was really loaded anew.
    const Ref<GameController> lost = level();
    serviceSettings().ads = Ads::none;
    // With no advert to watch, the player must not be left on the lost level, so the request leads
    // to a restart.
    ads().showAdsContinue();
    EXPECT_TRUE(game.runUntil([&] { return !lost; }));
    EXPECT_THAT(sent("video_ads_available"),
                ElementsAre(testing::IsSupersetOf(Params{{"placement", "continue_btn"}, {"result", "not_available"}})));
}

TEST_F(Placements, TheDeveloperSwitchGrantsAtOnceAndReportsNothing) {
    enterRestartedLevel();
    ads().setOff(true);
    StaticSetting::DevMenuEnable = true;
    ads().showAdsFreeMoney();
    // Read without letting any time run, so the grant has to be in the save as soon as the call
    // returns.
    EXPECT_EQ(readSave().money, 300);
    game.tap("SkipLevel");
    EXPECT_TRUE(game.runUntil([] { return level().LevelWIN; }));
    EXPECT_THAT(sent("video_ads_available"), testing::IsEmpty());
}

} // namespace
} // namespace dustmark
