#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Body;
class Human;

/// What a barrel and a bottle share: a body with a collider, and the children "visualObject" and "effect".
class Breakable : public Component {
public:
    bool isWhole() const { return !_start; }

protected:
    /// Swaps the model for the effect, with a bang, and has the rest removed later.
    void burst();

private:
    bool _start = false;
};

/// A powder barrel, tagged "explosiv". Its blast kills figures, throws things, and sets off traps and other barrels.
class Barrel_explosiv : public Breakable {
public:
    float radiusExplosiv = 3;
    float power = 150;
    float upWards = 3;

    void startExolosiv();
    /// Half a second from now.
    void startExolosivTime();

private:
    /// Gives the figures that it has caught, living or dead.
    Refs<Object> blast();
    void hitBody(Body& body, Refs<Object>& caught);
    void hitFigure(Human& figure);
};

/// A bottle that breaks and harms nothing.
class BottleTrap : public Breakable {
public:
    void startEffect();
};

} // namespace dustmark
