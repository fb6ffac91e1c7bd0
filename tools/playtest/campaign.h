#pragma once

#include "playtest/driver.h"

// Gets from one level to the next by touches alone. Each step refuses when the game does not let it through.
namespace dustmark {

/// Presses through consent, tutorials and offers until the level waits for the fire button.
void pressOnToLobby(Driver& driver);
/// Whether what has been earned is spent on the way.
enum class Purse { Shut, Open };
/// From a result window: takes the plain reward, or restarts after a loss, and presses on to the next lobby.
void pressOnToNextLevel(Driver& driver, Purse purse = Purse::Shut);

/// The figures are sums over the tries.
struct LevelReport {
    int level = 0;
    std::string scene;
    int tries = 0;
    double seconds = 0;
    int shots = 0;
};

/// Lets the bots play until the saved level is `level`, spending what they earn.
void playCampaign(Driver& driver, int level, const std::function<void(const LevelReport&)>& onWon);

} // namespace dustmark
