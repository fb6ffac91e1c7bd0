/*
 * Runs coroutine routines and delayed calls on behalf of components. Starting a routine runs it at
 * once up to its first wait; after that the world's tick resumes it when the wait is over. A run
 * holds a stack of routines, of which only the innermost is resumed. Stopping and cancelling
 * merely mark entries, because the lists may be in the middle of a pass, and `sweep` removes the
 * marked ones between callbacks.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

// Sixty ticks must make a second, whichever way their sum was rounded.
constexpr double slack = 1e-5;

bool isDueInTick(const RoutineRun& run) {
    // A wait that began in this tick cannot end in it. A routine started during the updates and
    // waiting for a frame is thus passed over by this tick's `runRoutines` and goes on in the
    // next.
    if (run.waitingSince == time().frame)
        return false;
    switch (run.waitsFor) {
    case Wait::Kind::Seconds: return time().now + slack >= run.wakeTime;
    case Wait::Kind::RealSeconds: return time().realNow + slack >= run.wakeTime;
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Condition: return run.condition();
    // The other kinds are resumed through `runRoutinesWaitingFor`.
    default: return false;
    }
}

/// An error ends the routine that made it and no other.
template <class Step>
void advance(RoutineRun& run, Step step) {
    if (!guarded(*run.owner.peek(), step))
        run.ended = true;
}

} // namespace

void Routine::promise_type::unhandled_exception() {
    run->failure = std::current_exception();
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    run->waitsFor = wait.kind;
    run->waitingSince = time().frame;
    run->wakeTime = (wait.kind == Wait::Kind::RealSeconds ? time().realNow : time().now) + wait.duration;
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
    run->push(std::move(inner));
    return {false};
}

Routine::Pause Routine::promise_type::waitFor(std::function<bool()> condition) {
    run->condition = std::move(condition);
    return await_transform(Wait{Wait::Kind::Condition});
}

void RoutineRun::push(Routine routine) {
    // The promise keeps this plain pointer, so a run must stay at one address; the scheduler
    // therefore holds runs by shared pointer.
    routine._frame.promise().run = this;
    stack.push_back(std::move(routine));
}

void RoutineRun::resume() {
    while (!ended) {
        // The depth tells why the routine paused. If it awaited another, the stack went from 1 to
        // 2 and the loop enters the inner one at once. If it is unchanged, a real wait began. A
        // finished routine is popped and its caller goes on in the same tick.
        const std::size_t depth = stack.size();
        Routine::Frame frame = stack.back()._frame;
        frame.resume();
        // The error leaves the whole run, so an outer routine gets no chance to catch what an
        // inner one threw.
        if (failure)
            std::rethrow_exception(std::exchange(failure, {}));
        if (frame.done()) {
            stack.pop_back();
            ended |= stack.empty();
        } else if (stack.size() == depth) {
            return;
        }
    }
}

RoutineHandle::operator bool() const {
    const auto run = _run.lock();
    return run && !run->ended;
}

void RoutineHandle::stop() {
    if (const auto run = _run.lock())
        run->ended = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    // A copy of the pointer, not a reference into `_runs`: the routine may start others and make
    // the list grow.
    const auto run = _runs.emplace_back(std::make_shared<RoutineRun>());
    run->owner = owner;
    run->push(std::move(routine));
    advance(*run, [&] { run->resume(); });
    return RoutineHandle{run};
}

void Scheduler::stopRoutines(const Component& owner) {
    for (const auto& run : _runs)
        if (run->owner.handle() == owner.handle())
            run->ended = true;
}

void Scheduler::addCall(Component& owner, MethodKey key, float delay, float period, std::function<void()> call) {
    _calls.push_back({owner, key, time().now + delay, period, std::move(call)});
}

void Scheduler::cancelCalls(const Component& owner, const MethodKey* key) {
    for (Call& call : _calls)
        if (call.owner.handle() == owner.handle() && (!key || call.key == *key))
            call.owner = nullptr;
}

template <class IsDue>
void Scheduler::resumeIf(IsDue isDue) {
    // By index, and only those that were there before: a routine may start others.
    for (std::size_t at = 0, count = _runs.size(); at < count; ++at) {
        RoutineRun& run = *_runs[at];
        if (!run.ended)
            advance(run, [&] {
                if (isDue(run))
                    run.resume();
            });
    }
}

void Scheduler::runRoutines() {
    resumeIf(isDueInTick);
}

void Scheduler::runRoutinesWaitingFor(Wait::Kind moment) {
    resumeIf([moment](const RoutineRun& run) { return run.waitsFor == moment; });
}

void Scheduler::runCalls() {
    for (std::size_t at = 0, count = _calls.size(); at < count; ++at) {
        Call& entry = _calls[at];
        const Component* owner = entry.owner.get();
        if (!owner || time().now + slack < entry.due)
            continue;
        // The entry is settled before the call, which may cancel itself or make the list grow. The
        // next time counts from the last due time, so lateness does not add up: due at 2.0 with a
        // period of 0.5 gives 2.5.
        if (entry.period > 0)
            entry.due += entry.period;
        else
            entry.owner = nullptr;
        guarded(*owner, std::function{entry.call}); // a copy, as the call may add to the list
    }
}

void Scheduler::sweep() {
    std::erase_if(_runs, [](const auto& run) { return run->ended; });
    std::erase_if(_calls, [](const Call& call) { return !call.owner; });
}

} // namespace dustmark
