#pragma once

namespace dustmark {

class Object;

/// Whom a bullet in a barrel or a trap would kill, chains of barrels included.
struct Toll {
    int bandits = 0;
    /// Also true when one is only nearly within reach.
    bool civilian = false;
};

/// Nobody for anything else, and for what has gone off already.
Toll tollOf(const Object& hit);

} // namespace dustmark
