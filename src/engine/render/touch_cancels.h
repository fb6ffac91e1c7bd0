#pragma once

#include <cstdint>
#include <functional>

namespace dustmark {

/// Calls `cancelled` with the touch screen's own id of each finger that the system takes back (a call, the
/// notification shade, a system gesture), before the window hears of that finger's end, which SDL reports as a lift.
/// Only the latest call counts. Where the system does not say, as on the desktop, it is never called.
void watchCancelledTouches(std::function<void(std::int64_t finger)> cancelled);

} // namespace dustmark
