/*
 * Moves a time through a clip, stopping at each marker so that the caller can raise its event
 * before going on. Callers repeat `advance` while it gives markers, then try `wrap`.
 */
#include "engine/animation/playhead.h"

namespace dustmark {

Playhead::Playhead(ClipPtr clip, float share) : _clip(std::move(clip)), _time(clamp01(share) * length()) {
    // A marker exactly at the starting time is not skipped.
    while (nextMarker() && nextMarker()->time < _time)
        ++_markersPassed;
}

bool Playhead::atEnd() const {
    return _time >= length() && !nextMarker();
}

const Clip::Marker* Playhead::advance(float& seconds) {
    const Clip::Marker* marker = nextMarker();
    // A marker beyond the clip's length fires at its end: at length 1, one at 1.2 stops at 1.
    const float stop = marker ? std::clamp(marker->time, _time, length()) : length();
    if (_time + seconds < stop) {
        _time += seconds;
        seconds = 0;
        return nullptr;
    }
    seconds = std::max(seconds - (stop - _time), 0.f);
    _time = stop;
    if (marker)
        ++_markersPassed;
    return marker;
}

bool Playhead::wrap() {
    // A clip without length would otherwise loop forever within one tick.
    if (!atEnd() || length() <= 0 || !_clip->loop)
        return false;
    _time = 0;
    _markersPassed = 0;
    ++_passes;
    return true;
}

const Clip::Marker* Playhead::nextMarker() const {
    return _clip && _markersPassed < _clip->markers.size() ? &_clip->markers[_markersPassed] : nullptr;
}

} // namespace dustmark
