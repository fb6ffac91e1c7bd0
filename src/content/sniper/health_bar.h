#pragma once

namespace dustmark {
class Human;
}

namespace dustmark::sniper {

/// The level badge and the bar over a figure's head. The target and the boss also get their mark.
void addHealthBar(Human& human);

} // namespace dustmark::sniper
