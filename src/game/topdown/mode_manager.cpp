/*
 * Handles the scene's copy of the save, its music and the way back to the main game. Leaving runs
 * from `LoadMainGame` through an optional interstitial to `LoadMainGameAfrerAds`, which picks the
 * scene by the saved level. The outcome of an ad comes back through subscriptions that share one
 * closing step, and a flag lets a single "video_ads_watch" through per ad. On that way the pacing
 * timer, the ads-off settings, readiness and the level must all agree before an ad is shown.
 */
#include "game/topdown/mode_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/ab_config.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"
#include "platform/advertising.h"
#include "platform/services.h"

namespace dustmark {

namespace {

const std::string& interstitialUnit() {
    return EntitiesLocator::Instance().maxAds->InterstitialAdUnitId();
}

} // namespace

void ModeManager::onCreate() {
    current = *this;
    LoadData();
}

void ModeManager::setMusic(bool on, float volume) {
    saveMainGame.musucEnable = on;
    if (!backMusic)
        backMusic = getObject("soundBack").get<AudioSource>();
    if (!on)
        return backMusic->pause();
    backMusic->volume = volume;
    backMusic->resume();
}

void ModeManager::LoadMainGame(bool showInter, const std::string& placement) {
    // The exit window stops time, so it has to run again before the scene is left.
    time().scale = 1;
    if (showInter && interstitialIsDue())
        ShowInterstitialEndGame(placement);
    else
        LoadMainGameAfrerAds();
}

void ModeManager::LoadMainGameAfrerAds() {
    const std::vector<SceneInfo>& scenes = registeredScenes();
    const auto scene =
        std::ranges::find(scenes, StaticSetting::sceneOfLevel(saveMainGame.currLevel), &SceneInfo::index);
    // An index that is not registered loads nothing.
    if (scene != scenes.end())
        GameController::LoadScreneFade(scene->name);
}

void ModeManager::readFirstInterstitialLevel() {
    _levelStartShowInter = ABConfig::GetInt(ABConfigKeys::first_interstitial_level);
    MyDebug::Log("ABConfig first_interstitial_level rovanta:{}", _levelStartShowInter);
}

bool ModeManager::interstitialIsDue() {
    // The order matters: `IsInterstitialReady` sends an event, so it is asked only when the timer
    // agrees. The level must lie past the limit: with 4, level 4 shows no ad and level 5 may.
    return TimerForAds::isReadyToShow() && IsInterstitialReady() && _levelStartShowInter < saveMainGame.currLevel;
}

bool ModeManager::IsInterstitialReady() {
    // A player whose ads are off does not appear in the availability event.
    if (saveMainGame.adsOffPurchase || saveMainGame.adsOff)
        return false;
    const bool ready = services::advertising().interstitial().isReady(interstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", _modePlacement,
                                ready ? "success" : "not_available");
    return ready;
}

void ModeManager::ShowInterstitialEndGame(const std::string& placement) {
    showInterstitial(placement, [this] { LoadMainGameAfrerAds(); });
}

void ModeManager::showInterstitial(const std::string& placement, std::function<void()> afterwards) {
    AdFormat& ads = services::advertising().interstitial();
    // This may run long after the call has returned, so it holds copies of `placement` and
    // `afterwards`. Dropping all four subscriptions first keeps a second event from ending the
    // same ad again. `afterwards` comes last because it may leave the scene.
    const auto end = [=, this, &ads](const char* result, std::optional<Standing> standing) {
        ads.hidden.unsubscribe(*this);
        ads.displayFailed.unsubscribe(*this);
        ads.loadFailed.unsubscribe(*this);
        ads.clicked.unsubscribe(*this);
        reportInterstitialOnce(placement, result, standing);
        TimerForAds::showed();
        afterwards();
    };
    const auto failed = [end](const AdError&) { end("failedToDisplay", {}); };

    _interstitialReported = false;
    ads.hidden.subscribe(*this, [this, end](const AdInfo&) { end("canceled", interstitialStanding()); });
    ads.displayFailed.subscribe(*this, failed);
    ads.loadFailed.subscribe(*this, failed);
    ads.clicked.subscribe(
        *this, [this](const AdInfo&) { reportInterstitialOnce(_modePlacement, "clicked", interstitialStanding()); });
    ads.show(interstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", _modePlacement, "start");
}

void ModeManager::reportInterstitialOnce(const std::string& placement, const char* result,
                                         std::optional<Standing> standing) {
    // After a click the ad is still closed at some point, but that "canceled" is dropped here.
    if (!std::exchange(_interstitialReported, true))
        reportWatch("interstitial", placement, result, standing);
}

void ModeManager::reportWatch(const char* adType, const std::string& placement, const char* result,
                              std::optional<Standing> standing) {
    EventParams params{{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", "1"}};
    // Without a standing four parameters go out, with one it is nine.
    if (standing)
        params.insert(params.end(), {{"level_number", standing->level_number},
                                     {"level_name", activeScene().name},
                                     {"level_count", standing->level_count},
                                     {"level_loop", standing->level_loop},
                                     {"level_type", "normal"}});
    SendEvent("video_ads_watch", std::move(params));
}

} // namespace dustmark
