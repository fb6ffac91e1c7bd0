/*
 * Runs tweens and gives callers light handles to them. startTween makes a shared state and puts it
 * in the launch's RunningTweens, which advances its list in the Tweens phase and then sweeps out
 * what has ended or become part of a sequence. A Tween holds only a weak pointer, and its settings
 * go through with, which does nothing once the tween is over. A sequence is an ordinary tween that
 * adopts others.
 */
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace dustmark {
namespace {

using States = std::vector<std::shared_ptr<TweenState>>;

/// The tweens that are in no sequence, the oldest first.
class RunningTweens {
public:
    RunningTweens() {
        world().onPhase(Phase::Tweens, [this] { advance(); });
    }

    void add(std::shared_ptr<TweenState> state) { _states.push_back(std::move(state)); }

    /// A copy, since callbacks start and end tweens.
    template <class Test>
    States where(Test test) const {
        States found;
        for (const auto& state : _states)
            if (!state->nested && state->active() && test(*state))
                found.push_back(state);
        return found;
    }

private:
    // Walks by index because a callback may add to the list and make the vector reallocate. The
    // state itself lives on the heap, so the reference to it holds.
    void advance() {
        // A tween started by a callback waits for the next tick, and none leaves the list before the sweep below.
        for (std::size_t at = 0, count = _states.size(); at < count; ++at)
            if (TweenState& state = *_states[at]; !state.nested)
                state.advance(state.unscaled ? time().realDelta : time().delta);
        std::erase_if(_states, [](const auto& state) { return state->nested || !state->active(); });
    }

    States _states;
};

States tweensOf(const Entity& target) {
    // Compares the target and not the owner, so ownedBy does not change which tweens are found.
    // Parts of a sequence are not in the result, as where skips nested states.
    return perLaunch<RunningTweens>().where([&](const TweenState& state) { return state.target == target.handle(); });
}

} // namespace

Tween startTween(const Entity& target, float seconds, TweenState::Begin begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = state->owner = target.handle();
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    // The list's pointer keeps the state alive, since the returned handle does not.
    perLaunch<RunningTweens>().add(state);
    return Tween{state}.ease(Ease::OutQuad);
}

// Const because the handle itself does not change, only the state behind it. The locked pointer
// keeps that state alive until change returns, and an ended or expired tween is left alone without
// an error.
template <class Change>
Tween Tween::with(Change change) const {
    if (const auto state = _state.lock(); state && state->active())
        change(*state);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& state) { state.ease = [ease](float share) { return eased(ease, share); }; });
}

Tween Tween::ease(Curve curve) const {
    return with([&](TweenState& state) { state.ease = [curve](float share) { return curve.at(share); }; });
}

Tween Tween::easeElastic(float amplitude, float period) const {
    return with(
        [&](TweenState& state) { state.ease = [=](float share) { return outElastic(share, amplitude, period); }; });
}

Tween Tween::delay(float seconds) const {
    return with([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::loops(int count, Loop kind) const {
    return with([&](TweenState& state) {
        // Any negative count means forever, and 0 counts as 1.
        state.loops = count < 0 ? forever : std::max(count, 1);
        state.loopKind = kind;
    });
}

Tween Tween::unscaled(bool unscaled) const {
    return with([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::id(std::string id) const {
    return with([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::ownedBy(const Entity& owner) const {
    return with([&](TweenState& state) { state.owner = owner.handle(); });
}

Tween Tween::onStart(std::function<void()> callback) const {
    return with([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::onUpdate(std::function<void()> callback) const {
    return with([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::onComplete(std::function<void()> callback) const {
    return with([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::append(const Tween& next) const {
    return with([&](TweenState& state) {
        // Noted before adopt, so that a later join starts together with this part: in a sequence 2
        // seconds long, next is placed at 2 and join uses 2 as well.
        state.lastAppendedAt = state.duration;
        state.adopt(state.duration, next._state.lock());
    });
}

Tween Tween::join(const Tween& companion) const {
    return with([&](TweenState& state) { state.adopt(state.lastAppendedAt, companion._state.lock()); });
}

Tween Tween::insert(float atSeconds, const Tween& part) const {
    return with([&](TweenState& state) { state.adopt(atSeconds, part._state.lock()); });
}

Tween Tween::appendInterval(float seconds) const {
    return with([&](TweenState& state) {
        // The gap counts as the last part appended. From a length of 2, an interval of 0.5 leaves
        // 2 for join and 2.5 for the next append.
        state.lastAppendedAt = state.duration;
        state.duration += std::max(seconds, 0.f);
    });
}

Tween Tween::appendCallback(std::function<void()> callback) const {
    // A callback is a tween of no length that calls it on completion, so it takes its place like
    // any other part.
    return with([&](TweenState& state) { append(tween::after(*state.target.living(), 0, std::move(callback))); });
}

Tween Tween::insertCallback(float atSeconds, std::function<void()> callback) const {
    return with(
        [&](TweenState& state) { insert(atSeconds, tween::after(*state.target.living(), 0, std::move(callback))); });
}

bool Tween::active() const {
    const auto state = _state.lock();
    return state && state->active();
}

void Tween::kill() const {
    // Only marks the state. Removal is left to the sweep in RunningTweens, as a tick may be
    // walking the list now.
    with([](TweenState& state) { state.ended = true; });
}

void Tween::complete() const {
    with([](TweenState& state) { state.complete(); });
}

void Tween::rewind() const {
    with([](TweenState& state) { state.rewind(); });
}

namespace tween {

Tween sequence(const Entity& target) {
    // Begins at length 0 and replaces startTween's default OutQuad with Linear.
    return startTween(target, 0, {}).ease(Ease::Linear);
}

Tween after(const Entity& target, float seconds, std::function<void()> callback) {
    return startTween(target, seconds, {}).onComplete(std::move(callback));
}

void kill(const Entity& target) {
    for (const auto& state : tweensOf(target))
        state->ended = true;
}

void kill(std::string_view id) {
    for (const auto& state : perLaunch<RunningTweens>().where([id](const TweenState& each) { return each.id == id; }))
        state->ended = true;
}

void complete(const Entity& target) {
    for (const auto& state : tweensOf(target))
        state->complete();
}

void rewind(const Entity& target) {
    // The oldest goes last: a younger tween began from a value that the older had already changed.
    const States states = tweensOf(target);
    // The list keeps the order in which tweens were added, so walking from the back goes from
    // youngest to oldest.
    for (auto state = states.rbegin(); state != states.rend(); ++state)
        (*state)->rewind();
}

bool isTweening(const Entity& target) {
    return !tweensOf(target).empty();
}

} // namespace tween
} // namespace dustmark
