/*
 * Turns elapsed time into a pass and a share, eases the share and shows it, or hands it to a
 * sequence's parts as a time. `advance`, `complete` and `rewind` go through `guard`; `seek` begins
 * the tween on first use, shows the pass and notifies. A callback may kill the tween midway, so
 * `active` is asked again between steps.
 */
#include "engine/tween/tween_state.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

// So that rounding never costs a tween of a whole number of ticks one tick more.
constexpr double timeTolerance = 1e-5;

} // namespace

void TweenState::adopt(float at, const std::shared_ptr<TweenState>& part) {
    if (!part || part.get() == this || part->_begun || part->nested)
        return;
    part->nested = true;
    part->loops = std::max(part->loops, 1);
    // The part's delay goes into its start, since `seek` knows no delay. Placed at 1 with delay
    // 0.5, duration 2 and 2 loops, it starts at 1.5 and makes the sequence at least 5.5 long.
    at += part->delay;
    duration = std::max(duration, at + part->length());
    parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, part});
}

void TweenState::advance(float seconds) {
    _elapsed += seconds;
    // A tick of 0 seconds moves nothing, except that a tween without duration may finish in it.
    if (_elapsed + timeTolerance >= delay && (seconds > 0 || duration <= 0))
        guard([this] { seek(std::max(_elapsed - delay, 0.0)); });
}

void TweenState::complete() {
    loops = std::max(loops, 1);
    guard([this] { seek(length()); });
}

void TweenState::rewind() {
    guard([this] { backToStart(); });
    ended = true;
}

void TweenState::guard(const std::function<void()>& step) {
    if (active() && !guarded(*target.living(), step))
        ended = true;
}

// By value, because a callback may replace itself.
void TweenState::notify(std::function<void()> callback) const {
    if (callback && target.living() && owner.living())
        callback();
}

void TweenState::seek(double time) {
    const bool done = loops != Tween::forever && time + timeTolerance >= length();
    if (done && _atEnd)
        return;
    _atEnd = done;
    if (!std::exchange(_begun, true)) {
        notify(onStart);
        if (begin && active())
            _show = begin();
    }

    // With duration 2 and 3 loops, time 5 is pass 2 at share 0.5. Time 6 is the end: 1 is taken
    // off so that it shows pass 2 at share 1, not a fourth pass at 0.
    const double passes = done || duration <= 0 ? std::max(loops, 1) : time / duration;
    const int pass = static_cast<int>(passes) - (done || duration <= 0 ? 1 : 0);
    // A sequence plays every pass out, however long the tick, so that none of its callbacks is lost.
    while (!parts.empty() && _pass < pass && active()) {
        showPass(_pass++, 1);
        if (loopKind != Tween::Loop::Yoyo && active())
            backToStart();
    }
    _pass = pass;
    showPass(pass, static_cast<float>(passes - pass));
    if (!ended)
        notify(onUpdate);
    if (done && !ended) {
        // Set before `onComplete`, so the callback finds the tween inactive. A nested part stays
        // unended because its sequence may play it again.
        ended = !nested;
        notify(onComplete);
    }
}

void TweenState::showPass(int pass, float share) {
    if (!active())
        return;
    _underWay = true;
    const bool backwards = loopKind == Tween::Loop::Yoyo && pass % 2 == 1;
    const float shown = ease(backwards ? 1 - share : share);
    if (_show)
        _show(loopKind == Tween::Loop::Incremental ? static_cast<float>(pass) + shown : shown);
    else
        seekParts(shown * duration);
}

void TweenState::seekParts(float time) {
    // Going back, later parts are handled first, so that an earlier part changing the same value
    // has the last word.
    const bool backwards = time < std::exchange(_partsTime, time);
    const std::vector<Part> present = parts;
    for (std::size_t at = 0; at < present.size() && active(); ++at) {
        const auto& [start, part] = present[backwards ? present.size() - 1 - at : at];
        if (!part->active())
            continue;
        if (time + timeTolerance >= start)
            part->seek(std::max(time - start, 0.f));
        else
            part->backToStart();
    }
}

void TweenState::backToStart() {
    if (!active() || !std::exchange(_underWay, false))
        return;
    if (nested) {
        _atEnd = false;
        _pass = 0;
    }
    _partsTime = 0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        part->tween->backToStart();
    if (_show)
        _show(0);
}

} // namespace dustmark
