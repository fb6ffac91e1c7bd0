#pragma once

#include "playtest/driver.h"

namespace dustmark {

enum class Outcome { Win, Lose, Timeout };

/// Plays one kind of scene. It may look at anything but acts only through touches, at a person's pace.
class Bot {
public:
    virtual ~Bot() = default;

    /// Does the next thing. It may take ticks through the driver; if it takes none, one passes after it.
    virtual void act(Driver& driver) = 0;
    /// Nothing until the result shows.
    virtual std::optional<Outcome> outcome() const = 0;
};

/// Refuses when no bot plays the running scene.
std::unique_ptr<Bot> botForScene();
/// Null then.
std::unique_ptr<Bot> findBotForScene();

/// Lets the bot play until it has an outcome, and lifts its fingers.
Outcome play(Driver& driver, Bot& bot, float limitSeconds = 600);
/// With the running scene's bot.
Outcome play(Driver& driver, float limitSeconds = 600);

/// "win", "lose" or "timeout".
const char* nameOf(Outcome outcome);

} // namespace dustmark
