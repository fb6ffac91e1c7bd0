#pragma once

#include "engine/base/ref.h"

#include <functional>

namespace dustmark {

/// How the stand-ins answer: `reply` runs in the next tick, whatever the time scale, unless `owner` is gone by then.
void replyNextTick(Entity& owner, std::function<void()> reply);

} // namespace dustmark
