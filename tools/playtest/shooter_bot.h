#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// Plays a whole contract of the shooter mode by joystick. Null in any other scene.
std::unique_ptr<Bot> makeShooterBot();

} // namespace dustmark
