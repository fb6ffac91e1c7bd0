/*
 * Loads the saved total when the component is created, raises it with a countdown run every frame,
 * and stores it on pause, disable and destroy. The total lives outside the component, so
 * GetSecondPlay needs no instance.
 */
#include "game/core/time_to_play_all_time_inner.h"

#include "engine/base/launch.h"
#include "game/core/save.h"

namespace dustmark {
namespace {

struct PlayTime {
    int _timeToPlayAllTime = 0;
};

int& total() {
    return perLaunch<PlayTime>()._timeToPlayAllTime;
}

} // namespace

int TimeToPlayAllTimeInner::GetSecondPlay() {
    return total();
}

void TimeToPlayAllTimeInner::onCreate() {
    total() = readSave().timeToPlayAllTime;
}

void TimeToPlayAllTimeInner::onUpdate() {
    if (_timeToPlayAllTimeInner > 0) {
        _timeToPlayAllTimeInner -= time().delta;
    } else {
        // A frame adds at most one second, however long it lasted.
        ++total();
        _timeToPlayAllTimeInner = 1;
    }
}

void TimeToPlayAllTimeInner::onPause(bool paused) {
    if (paused)
        storeTotal();
}

void TimeToPlayAllTimeInner::storeTotal() {
    // Read anew, so that what others have saved meanwhile is kept.
    Save save = readSave();
    save.timeToPlayAllTime = total();
    writeSave(save);
}

} // namespace dustmark
