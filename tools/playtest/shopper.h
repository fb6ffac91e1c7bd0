#pragma once

#include "playtest/driver.h"

// Spends as a thrifty player does: money on damage, and cards and gold on the worn skin.
namespace dustmark {

/// In the upgrade window: buys one upgrade if it can be paid, and waits for the next offer.
bool buyDamage(Driver& driver);
/// From the lobby: buys every level that can be paid. True when that has opened the shop, which is left open.
bool levelUpSkin(Driver& driver);

} // namespace dustmark
