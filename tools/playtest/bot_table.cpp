#include "playtest/arena_bot.h"
#include "playtest/bot.h"
#include "playtest/shooter_bot.h"
#include "playtest/sniper_bot.h"
#include "playtest/steering_bot.h"
#include "playtest/town_bot.h"
#include "playtest/weapon_bots.h"

namespace dustmark {
namespace {

/// Gives a bot if the running scene is of its kind, and null otherwise.
using BotMaker = std::unique_ptr<Bot> (*)();

const std::vector<BotMaker> botMakers{
    // One for each mode of the game.
    makeSniperBot, makeTownBot, makeSteeringBot, makeShooterBot, makeArenaBot, makeWeaponBot,
};

} // namespace

std::unique_ptr<Bot> findBotForScene() {
    for (const BotMaker make : botMakers)
        if (std::unique_ptr<Bot> bot = make())
            return bot;
    return nullptr;
}

} // namespace dustmark
