// From the end of a level to the next scene: interstitials, the rating, the restart and the skip that it offers.
#include "game/core/game_controller.h"

#include "engine/base/calendar.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"
#include "game/ui/main_ui.h"
#include "platform/device.h"
#include "platform/service_settings.h"

#include <charconv>

namespace dustmark {
namespace {

/// An object of this name is kept across scenes from a restart until the next level.
constexpr const char* restartMarker = "loseThisLevel";
// Seconds between two looks at whether the skip can be offered.
constexpr float skipOfferPeriod = 2;
constexpr int firstRatingLevel = 21;
constexpr int bestRating = 5;

/// The earliest moment for a text that is no tick count.
DateTime momentOfTicks(const std::string& text) {
    // Remains 0 when the text does not start with a number or the number does not fit, because
    // from_chars then leaves it untouched.
    std::int64_t ticks = 0;
    std::from_chars(text.data(), text.data() + text.size(), ticks);
    return DateTime{std::max<std::int64_t>(ticks, 0)};
}

} // namespace

// Calls `next` when the advertisement is over, or at once when none is due.
void GameController::afterInterstitial(const std::string& placement, int levelNumber, void (GameController::*next)()) {
    // showInterstitial comes last because it starts the advertisement, and the tests before it
    // must have passed by then. With _levelStartShowInter at 3, level 3 goes straight on and level
    // 4 is the first that may show one.
    if (CurrLevel <= _levelStartShowInter || !TimerForAds::isReadyToShow() || !_ads->showInterstitial(placement)) {
        (this->*next)();
        return;
    }

    AdFormat& ad = services::advertising().interstitial();
    // The flag is shared because the handlers hold copies of this lambda. A click followed by
    // closing therefore sends "clicked" alone, not "canceled" after it.
    const auto reportOnce = [=, this, reported = std::make_shared<bool>()](const char* result) {
        if (!std::exchange(*reported, true))
            sendInterstitialWatch(placement, result, levelNumber);
    };
    // All four handlers go before the next step runs; left in place, they would answer the next
    // interstitial too and move the game on a second time.
    const auto finish = [=, this, &ad](const char* result) {
        ad.clicked.unsubscribe(*this);
        ad.hidden.unsubscribe(*this);
        ad.displayFailed.unsubscribe(*this);
        ad.loadFailed.unsubscribe(*this);
        reportOnce(result);
        TimerForAds::showed();
        (this->*next)();
    };
    // A click is reported but does not go on to the next step; that waits until the advertisement
    // is hidden or fails.
    ad.clicked.subscribe(*this, [=](const AdInfo&) { reportOnce("clicked"); });
    ad.hidden.subscribe(*this, [=](const AdInfo&) { finish("canceled"); });
    ad.displayFailed.subscribe(*this, [=](const AdError&) { finish("failedToDisplay"); });
    ad.loadFailed.subscribe(*this, [=](const AdError&) { finish("failedToDisplay"); });
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", placement, "start");
}

// ---- The next level

void GameController::winBtn() {
    // A won level ends the row of restarts. If the marker stayed, checkLoseThisLevel would offer
    // the skip in the next level as well.
    destroy(findObject(restartMarker));
    // The win has already raised CurrLevel, so the level just played is one less.
    afterInterstitial("win_next_level", CurrLevel - 1, &GameController::rateOrLoadNextLevel);
}

// With the rating window open the scene change waits for the answer: rate and rateClose both end
// in winAndLoadScreen.
void GameController::rateOrLoadNextLevel() {
    if (isRatingDue())
        MainUI->showStartWindows();
    else
        winAndLoadScreen();
}

void GameController::winAndLoadScreen() {
    leaveFor(StaticSetting::sceneOfLevel(CurrLevel), CurrLevel - 1);
}

void GameController::ReturnOnExitSlowBulletMod() {
    leaveFor(StaticSetting::sceneOfLevel(CurrLevel), CurrLevel);
}

// Every way to another scene shown here passes through this, so the end is reported and the mark
// cleared before loading begins. Otherwise the next start would take the level for a closed one.
void GameController::leaveFor(int buildIndex, int endedLevel) {
    sendTechnical(endedLevel, "_endLevel");
    markNoLevelUnderWay();
    LoadScreneFade(buildIndex);
}

// ---- The rating

bool GameController::isRatingDue() const {
    // The order matters: a final answer outranks everything, and a dismissed window waits one day
    // whatever the level. The level limit counts only for a player who has done neither.
    if (_doNotShowStar)
        return false;
    if (_closeStar)
        return calendar().utcNow().daysSince(momentOfTicks(_timeToCloseStar)) >= 1;
    return CurrLevel >= firstRatingLevel;
}

void GameController::rate(int starCount) {
    // Saved before the store page opens, so the answer is kept even if the player does not come
    // back. Any number of stars ends the asking, but only five open the page.
    doNotStartTrue();
    if (starCount == bestRating)
        services::device().openUrl(serviceSettings().storePageUrl);
    winAndLoadScreen();
}

void GameController::rateClose() {
    SendEvent("rate_us", {{"show_reason", "new_version"}, {"rate_result", "0"}});
    // Kept as text and read back by momentOfTicks; isRatingDue looks at it only once _closeStar is
    // set.
    _timeToCloseStar = std::to_string(calendar().utcNow().utcTicks());
    _closeStar = true;
    saveGame();
    winAndLoadScreen();
}

void GameController::doNotStartTrue() {
    _doNotShowStar = true;
    saveGame();
}

// ---- The restart

void GameController::restart(bool /*sendEvent*/) {
    if (SlowmoBulletFlyController::Instanse)
        SlowmoBulletFlyController::Instanse->StopRestart();
    // Sent before anything is reloaded, because the result is read from this level's flags, timer
    // and kill count.
    sendRestartFinish();
    markNoLevelUnderWay();
    afterInterstitial("lose_level", CurrLevel, &GameController::reloadLevel);
}

void GameController::reloadLevel() {
    // Repeated restarts share one marker, which survives the reload and tells the fresh controller
    // that this level was restarted.
    if (!findObject(restartMarker))
        keepAcrossScenes(createObject(restartMarker));
    // The same step is taken by a win outside the curve levels, so the crit bonus moves on after
    // each attempt, won or restarted.
    if (gameType != GameTypes::SlowBullet) {
        _saveGame.CritBonusUpgradeLogic.NextPosition();
        saveGame();
    }
    leaveFor(activeScene().index, CurrLevel);
}

// Without the marker the routine ends at once. Otherwise it looks every two seconds and shows the
// button only when getIsLoadRevard says yes, so the wait may last the whole level.
Routine GameController::checkLoseThisLevel() {
    if (!findObject(restartMarker))
        co_return;
    while (!_ads->getIsLoadRevard())
        co_await seconds(skipOfferPeriod);
    MainUI->showSkipBtn();
}

} // namespace dustmark
