#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// An effect that does the waiting for those who launch it.
class WaitingEffect : public Component {
public:
    /// Tests at once and then at the end of every frame.
    void WaitForCondition(std::function<bool()> cond, std::function<void()> cb);
    void InvokeAfterTime(std::function<void()> action, float seconds);
};

} // namespace dustmark
