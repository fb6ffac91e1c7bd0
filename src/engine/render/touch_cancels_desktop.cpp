#include "engine/render/touch_cancels.h"

namespace dustmark {

// SDL tells a desktop's touch screen taking a finger back from a lift by nothing; losing the focus is told.
void watchCancelledTouches(std::function<void(std::int64_t)>) {}

} // namespace dustmark
