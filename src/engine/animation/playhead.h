#pragma once

#include "engine/animation/clip.h"

namespace dustmark {

/// A place in a clip. It counts the events that it has passed, so that rounding can neither skip nor repeat one.
class Playhead {
public:
    Playhead() = default;
    explicit Playhead(ClipPtr clip, float share = 0);

    const ClipPtr& clip() const { return _clip; }
    float time() const { return _time; }
    /// Of the current pass, from 0 to 1.
    float share() const { return length() > 0 ? _time / length() : 1; }
    int passes() const { return _passes; }
    /// The pass is over, with all its events.
    bool atEnd() const;

    /// Moves on to the next event and gives it; failing that, as far as the pass or `seconds` go. What it has used is
    /// taken off `seconds`.
    const Clip::Marker* advance(float& seconds);
    /// Begins the next pass if the clip loops and this pass is over.
    bool wrap();

private:
    float length() const { return _clip ? _clip->length : 0; }
    const Clip::Marker* nextMarker() const;

    ClipPtr _clip;
    float _time = 0;
    int _passes = 0;
    std::size_t _markersPassed = 0;
};

} // namespace dustmark
