#include "engine/render/touch_cancels.h"

namespace dustmark {

// On the desktop SDL tells no finger that the system takes back from one that is lifted. The window hears when it
// loses the focus, and cancels its presses itself.
void watchCancelledTouches(std::function<void(std::int64_t)>) {}

} // namespace dustmark
