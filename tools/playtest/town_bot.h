#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// In the town: does the current quest, with all the gathering, selling and contracts that it takes, and claims its
/// reward. Null in any other scene.
std::unique_ptr<Bot> makeTownBot();

} // namespace dustmark
