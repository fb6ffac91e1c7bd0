/*
 * Steps a single playhead through a clip, raising its events on the way, and shows the pose where
 * it lands. One tick may pass several events and several passes of a loop.
 */
#include "engine/animation/animator.h"

namespace dustmark {

// An unknown name leaves the current clip playing.
void ClipPlayer::play(std::string_view clip) {
    const auto found =
        std::ranges::find_if(clips, [&](const ClipPtr& own) { return clip.empty() || own->name == clip; });
    if (found != clips.end())
        _playhead = Playhead{*found};
}

void ClipPlayer::stop() {
    _playhead = {};
}

bool ClipPlayer::isPlaying(std::string_view clip) const {
    return _playhead.clip() && (clip.empty() || _playhead.clip()->name == clip);
}

void ClipPlayer::onEnable() {
    Animated::onEnable();
    if (playOnEnable && !isPlaying())
        play();
}

void ClipPlayer::advance(float seconds) {
    const auto show = [&] {
        properties().sample(_shown, object(), _playhead.clip(), _playhead.time(), {}, _hint);
        properties().apply(_shown);
    };
    // Kept from before the loop, because `_playhead.advance` uses `seconds` up: events at the same
    // moment must still fire when none are left.
    const bool moving = seconds > 0;
    while (moving && speed > 0 && running() && isPlaying()) {
        // The name is copied, since a handler may replace the clip that owns the marker.
        if (const Clip::Marker* marker = _playhead.advance(seconds)) {
            // The event may stop the clip or hide the object, which should then stand as it was at that moment.
            const std::string event = marker->name;
            show();
            raise(event);
        } else if (!_playhead.wrap()) {
            break;
        }
    }
    // The pose from before the event stays.
    if (!running())
        return;
    show();
    if (_playhead.atEnd())
        stop();
}

} // namespace dustmark
