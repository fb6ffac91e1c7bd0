#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// Null unless the running scene is a level for the cannon, the gatling gun or either kind of revolvers.
std::unique_ptr<Bot> makeWeaponBot();

} // namespace dustmark
