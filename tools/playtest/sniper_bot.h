#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// Null unless the running scene is a level for the rifle.
std::unique_ptr<Bot> makeSniperBot();

/// Of any level with a level controller: nothing until its victory or defeat window shows.
std::optional<Outcome> levelOutcome();

} // namespace dustmark
