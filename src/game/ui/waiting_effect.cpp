/*
 * Runs callbacks later, either once a condition polled frame by frame holds or after a given time.
 */
#include "game/ui/waiting_effect.h"

namespace dustmark {
namespace {

// Takes both functions by value, so that the suspended routine owns them.
Routine callWhen(std::function<bool()> condition, std::function<void()> callback) {
    while (!condition())
        co_await endOfFrame();
    if (callback)
        callback();
}

} // namespace

void WaitingEffect::WaitForCondition(std::function<bool()> cond, std::function<void()> cb) {
    startRoutine(callWhen(std::move(cond), std::move(cb)));
}

void WaitingEffect::InvokeAfterTime(std::function<void()> action, float seconds) {
    if (action)
        callAfter(seconds, std::move(action));
}

} // namespace dustmark
