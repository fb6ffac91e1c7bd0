#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Closes the arena's walls in on its middle, for as long as the match lasts.
class Walls : public Component {
public:
    Refs<Object> walls;
    Ref<Object> center;
    /// Seconds in which they would get all the way.
    float moveTime = 60;

private:
    void onStart() override { startRoutine(closeIn()); }
    Routine closeIn();
};

} // namespace dustmark
