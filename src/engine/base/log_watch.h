#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace dustmark::log {

/// Raised with every line after it has been written: for developer consoles.
Event<Level, const std::string&>& written();
/// "Log", "Warning", "Error" or "Exception".
const char* nameOf(Level level);

} // namespace dustmark::log
