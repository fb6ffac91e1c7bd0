#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace dustmark {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 right{1.f, 0.f, 0.f};
inline constexpr Vec3 up{0.f, 1.f, 0.f};
inline constexpr Vec3 forward{0.f, 0.f, 1.f};
} // namespace axis

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward; // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    bool contains(Vec3 point) const;
    Bounds transformed(const Mat4& matrix) const;
};

inline float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Rounds halves to the even neighbour, as every formula of the game does. Saturates; NaN gives 0.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

// Interpolation factors are clamped to [0, 1].
float lerp(float from, float to, float factor);
Vec2 lerp(Vec2 from, Vec2 to, float factor);
Vec3 lerp(Vec3 from, Vec3 to, float factor);
/// Normalised linear interpolation along the shorter way.
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);
float inverseLerp(float from, float to, float value);

float moveTowards(float from, float to, float maxStep);
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// A critically damped approach that takes about `smoothTime`; `velocity` is kept by the caller between calls.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// `value` wrapped into [0, period).
float repeat(float value, float period);
/// `value` bounced between 0 and `top`.
float pingPong(float value, float top);
/// The same angle in (-180, 180].
float signedDegrees(float angle);
/// Smooth noise in about [0, 1]; the same on every run.
float noise(float x, float y);

/// Of length 1, or zero for a vector shorter than 0.00001.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
Vec3 clampLength(Vec3 vector, float maxLength);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// The vector with its height dropped.
inline Vec3 flat(Vec3 vector) {
    return {vector.x, 0.f, vector.z};
}
inline Vec3 withY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

/// 0 when either vector has no length.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
/// Positive when `to` lies clockwise of `from`, seen from the tip of `around`.
float signedAngle(Vec3 from, Vec3 to, Vec3 around = axis::up);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat euler(float pitch, float yaw, float roll);
Quat euler(Vec3 angles);
/// Pitch, yaw and roll, each in [0, 360).
Vec3 eulerAngles(Quat rotation);
Quat aroundAxis(float angle, Vec3 direction);
/// Turns z onto `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat fromToRotation(Vec3 from, Vec3 to);

/// Scales, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1.f});
inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4{point, 1.f};
}

} // namespace dustmark
