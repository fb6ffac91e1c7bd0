#pragma once

#include "engine/scene/object.h"

#include <array>

namespace dustmark {

/// The strength, speed and duration of a shake on each of the six local axes.
struct ShakeValues {
    /// The largest move.
    Vec3 power;
    /// Strokes a second.
    Vec3 speed;
    Vec3 time;
    /// The largest turn, in degrees.
    Vec3 powerRot{0.5f, 0.5f, 0.f};
    Vec3 speedRot{20.f, 20.f, 0.f};
    Vec3 timeRot{0.5f, 0.5f, 0.f};
};

/// Moves and turns an object to and fro about local zero. Each axis dies away by itself, and a weaker shake never
/// cuts a stronger one short.
class AxisShakes {
public:
    /// Where the object comes to rest.
    Vec3 startPos;

    /// With `eitherWay` the first stroke of an axis may also be negative.
    void ShakeShoot(const ShakeValues& values, bool eitherWay);
    void update(Object& object);

private:
    struct Axis {
        float target = 0;
        float power = 0, speed = 0, time = 0;
        double timeStart = 0;
        /// The share of the duration that has passed.
        float factor = 0;
        /// The share of the current stroke that has passed.
        float strokeTime = 0;
        float strokeStartPos = 0;

        void start(float newPower, float newSpeed, float newTime, bool eitherWay);
        bool shaking() const;
        /// Nothing once the time is up, though `factor` stops a frame short of 1.
        float shareLeft() const { return shaking() ? 1 - clamp01(factor) : 0; }
        void turnBack();
        float move(float position, float rest);
        Quat rotate(Quat rotation, int coordinate);
    };

    std::array<Axis, 3> _moves, _turns;
};

} // namespace dustmark
