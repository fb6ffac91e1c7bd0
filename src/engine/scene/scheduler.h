#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <vector>

namespace dustmark {

class Component;

/// One started routine, with the routines that it is awaiting.
struct RoutineRun {
    Ref<Component> owner;
    std::vector<Routine> stack; // the innermost is last
    Wait::Kind waitsFor = Wait::Kind::Frame;
    double wakeTime = 0;
    std::int64_t waitingSince = 0; // a frame
    std::function<bool()> condition;
    std::exception_ptr failure;
    bool ended = false;

    void push(Routine routine);
    /// Runs on to the next wait.
    void resume();
};

/// Keeps the routines and delayed calls of all components. The world owns it; components reach it through their own
/// methods.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    /// A `period` of 0 calls once.
    void addCall(Component& owner, MethodKey key, float delay, float period, std::function<void()> call);
    /// Without a key, every call of the owner.
    void cancelCalls(const Component& owner, const MethodKey* key);

    void runRoutines();
    void runRoutinesWaitingFor(Wait::Kind moment);
    void runCalls();
    /// Frees what has ended. Only between callbacks.
    void sweep();

private:
    struct Call {
        Ref<Component> owner;
        MethodKey key;
        double due;
        float period;
        std::function<void()> call;
    };

    template <class IsDue>
    void resumeIf(IsDue isDue);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::vector<Call> _calls;
};

} // namespace dustmark
