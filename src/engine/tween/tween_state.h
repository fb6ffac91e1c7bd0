#pragma once

#include "engine/tween/tween.h"

namespace dustmark {

/// What a `Tween` handle stands for. The launch's list of running tweens owns it, or else the sequence that took it.
struct TweenState {
    /// Shows the change at an eased share, which may lie outside [0, 1].
    using Show = std::function<void(float share)>;
    /// Reads the start value.
    using Begin = std::function<Show()>;

    struct Part {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    // What every tick reads comes first, so that a running tween costs few cache lines.
    Handle target, owner;
    float duration = 0; // of one pass
    float delay = 0;
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    bool unscaled = false;
    bool nested = false;
    bool ended = false;
    std::function<float(float)> ease;
    std::function<void()> onUpdate, onComplete;
    /// A sequence's, in order of their beginning.
    std::vector<Part> parts;

    bool active() const { return !ended && target.living() && owner.living(); }
    /// Of all passes, without the delay. An endless tween counts as one pass.
    float length() const { return duration * static_cast<float>(std::max(loops, 1)); }
    /// Takes `part` over, unless that has begun or belongs to another sequence.
    void adopt(float at, const std::shared_ptr<TweenState>& part);

    void advance(float seconds);
    void complete();
    void rewind();

private:
    void seek(double time);
    void showPass(int pass, float share);
    void seekParts(float time);
    void backToStart();
    void notify(std::function<void()> callback) const;
    void guard(const std::function<void()>& step);

    Show _show;
    double _elapsed = 0;
    float _partsTime = 0;
    int _pass = 0;
    bool _begun = false;
    bool _underWay = false; // has left its start
    bool _atEnd = false;

public:
    // Read when the tween begins, or by the code that makes it.
    std::string id;
    Begin begin;
    std::function<void()> onStart;
    float lastAppendedAt = 0;
};

/// Every kind of tween is made by this.
Tween startTween(const Entity& target, float seconds, TweenState::Begin begin);

/// From what `get` gives at the beginning, straight to `to`.
template <class Value, class Get, class Set>
Tween tweenTo(const Entity& target, Value to, float seconds, Get get, Set set) {
    return startTween(target, seconds,
                      [=] { return [=, from = Value{get()}](float share) { set(from * (1 - share) + to * share); }; });
}

} // namespace dustmark
