#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace dustmark {

struct RoutineRun;

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Frame, EndOfFrame, PhysicsStep, Condition };
    Kind kind;
    float duration = 0;
};

/// Game time. Even a wait of 0 lasts until the next tick.
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}
inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait nextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

template <class Test>
struct Until {
    Test test;
};

/// Tests at once and then in every tick: `co_await until([this] { return _ready; });`
template <class Test>
Until<Test> until(Test test) {
    // g++ 12 destroys the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Test>, "capture strings and lists by reference");
    return {test};
}

/// A coroutine that does its work over time. It does nothing until `Component::startRoutine` is given it or another
/// routine awaits it. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(Wait wait);
        Pause await_transform(Routine&& inner);
        template <class Test>
        Pause await_transform(Until<Test> wait) {
            return wait.test() ? Pause{true} : waitFor(wait.test);
        }

    private:
        Pause waitFor(std::function<bool()> condition);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Lets a started routine be stopped. Tests true while it runs; dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    explicit operator bool() const;
    /// A routine that stops itself still runs on to its next wait.
    void stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

} // namespace dustmark
