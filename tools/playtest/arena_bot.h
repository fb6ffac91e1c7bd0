#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// Plays a deathmatch to its results. Null in any other scene.
std::unique_ptr<Bot> makeArenaBot();

} // namespace dustmark
