/*
 * Counts game time between interstitials and tells whether the next one is due. The state belongs
 * to the launch, not to a component, so the static calls work from any scene while a single
 * instance advances the count.
 */
#include "game/services/timer_for_ads.h"

#include "engine/base/launch.h"
#include "engine/scene/scene.h"
#include "game/services/ab_config.h"

namespace dustmark {
namespace {

/// Times are seconds of game time.
struct Pacing {
    float _timer = 0;
    float _timerToTrue = 20;
    float _timerToTrueArcade = 60;
    bool _ready = true; // the first interstitial of a launch need not wait
    bool _isAcrede = false;
    bool _isInitialized = false;
};

Pacing& pacing() {
    return perLaunch<Pacing>();
}

} // namespace

bool TimerForAds::isReadyToShow() {
    return pacing()._ready;
}

void TimerForAds::showed() {
    pacing()._timer = 0;
    pacing()._ready = false;
}

// Readiness is withdrawn but `_timer` is kept. With 30 seconds counted, a switch to the 20 second
// period is ready on the next update, while the 60 second one needs 30 more.
void TimerForAds::SwichTypeTimer(bool isArcade) {
    pacing()._ready = false;
    pacing()._isAcrede = isArcade;
}

void TimerForAds::onCreate() {
    // `exchange` returns the old flag, so just the first instance of a launch reads false and
    // becomes the counter.
    _counts = !std::exchange(pacing()._isInitialized, true);
    if (_counts)
        keepAcrossScenes(object());
    else
        destroy(object());
}

void TimerForAds::onStart() {
    if (_counts && ABConfig::Instance)
        ABConfig::Instance->SubscribeToLoadingCompleted(*this, [](ABConfig::LoadingResultType) {
            pacing()._timerToTrue = ABConfig::GetFloat(ABConfigKeys::interstitial_timer);
        });
}

void TimerForAds::onUpdate() {
    Pacing& state = pacing();
    if (!_counts || state._ready)
        return;
    state._timer += time().delta;
    state._ready = state._timer > (state._isAcrede ? state._timerToTrueArcade : state._timerToTrue);
}

} // namespace dustmark
