/*
 * Implements the vector, rotation and interpolation helpers on top of GLM. Angles are taken and
 * returned in degrees and turn into radians only around the trigonometric calls. Vectors shorter
 * than `shortest` count as having no direction; `normalized` turns them into zero, and the
 * rotation builders test for that zero to choose a fallback.
 */
#include "engine/base/math.h"

#include <glm/gtc/noise.hpp>

namespace dustmark {
namespace {

constexpr float shortest = 1e-5f;

int saturate(float whole) {
    if (std::isnan(whole))
        return 0;
    // Clamped as double because the largest int, 2147483647, has no exact float: it would round up
    // to 2147483648 and the cast would overflow.
    return static_cast<int>(
        std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Vector>
Vector stepTowards(Vector from, Vector to, float maxStep) {
    const float gap = distance(from, to);
    // From 0 to 10 with a step of 3 the factor is 0.3, giving 3. The test for a zero gap matters
    // when `maxStep` is negative, where the division would otherwise be by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // Within about 26 degrees of the vertical, a cross product with `up` gets short and then
    // vanishes, so `forward` takes its place.
    return normalized(cross(std::abs(direction.y) < 0.9f ? axis::up : axis::forward, direction));
}

} // namespace

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The corners of an empty box are infinite, and their centre would be NaN.
    if (empty())
        return {};
    const Vec3 middle = transformPoint(matrix, center());
    const Vec3 half = size() * 0.5f;
    // Absolute values add up the farthest reach of any corner without visiting all eight. A box
    // with half sizes of 1, turned 45 degrees about y, reaches about 1.41 along x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {middle - reach, middle + reach};
}

int roundToInt(float value) {
    return saturate(std::nearbyint(value));
}

int floorToInt(float value) {
    return saturate(std::floor(value));
}

int ceilToInt(float value) {
    return saturate(std::ceil(value));
}

float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}

Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}

Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}

Quat lerp(Quat from, Quat to, float factor) {
    const float share = clamp01(factor);
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product keeps the blend on the shorter arc.
    return glm::normalize(from * (1 - share) + to * (dot(from, to) < 0 ? -share : share));
}

Quat slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float inverseLerp(float from, float to, float value) {
    // The ends may be in falling order: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angleBetween(from, to);
    return gap <= maxDegrees || gap == 0 ? to : slerp(from, to, maxDegrees / gap);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // This is the closed solution of a damped spring rather than an approximate step, so two half
    // steps land where one whole step does, apart from rounding. The lower limit keeps a
    // `smoothTime` of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 push = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - push * stiffness) * decay;
    return to + (offset + push) * decay;
}

float repeat(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // For -90 and a period of 360 the floor is -1, giving 270. A result that rounding pushes out
    // of range, or the NaN from a zero period, becomes 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float pingPong(float value, float top) {
    // With a `top` of 3, the value 4 gives 3 - |4 - 3| = 2, on its way back down.
    return top - std::abs(repeat(value, 2 * top) - top);
}

float signedDegrees(float angle) {
    const float wrapped = repeat(angle, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

float noise(float x, float y) {
    // Perlin noise is zero at whole coordinates, so sampling only at those gives 0.5 everywhere.
    return 0.5f + 0.5f * glm::perlin(Vec2{x, y});
}

Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    return size < shortest ? Vec2{} : vector / size;
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size < shortest ? Vec3{} : vector / size;
}

Vec3 clampLength(Vec3 vector, float maxLength) {
    return length(vector) > maxLength ? normalized(vector) * maxLength : vector;
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return vector - unit * dot(vector, unit);
}

float angleBetween(Vec3 a, Vec3 b) {
    if (length(a) < shortest || length(b) < shortest)
        return 0;
    // The arctangent needs no unit vectors and stays accurate near 0 and 180 degrees, where an
    // arccosine loses precision.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = inverse(a) * b;
    // The absolute value of w picks the shorter of the two ways round, so the result is at most
    // 180.
    return degrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 around) {
    const float angle = angleBetween(from, to);
    // `around` decides only the sign; the size is the full angle between the vectors, not the
    // angle seen in the plane across `around`.
    return dot(around, cross(from, to)) < 0 ? -angle : angle;
}

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(radians(yaw), axis::up) * glm::angleAxis(radians(pitch), axis::right) *
           glm::angleAxis(radians(roll), axis::forward);
}

Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // `basis[2]` is the turned forward axis. Its horizontal length is never negative, so pitch
    // stays within 90 degrees of level; looking 30 degrees up is -30 and reads back as 330.
    const float level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = std::atan2(-basis[2].y, level);
    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    const bool upright = level < 1e-4f;
    // An upright forward axis has no heading, so yaw is then read from the turned right axis.
    const float yaw = upright ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(basis[2].x, basis[2].z);
    const float roll = upright ? 0 : std::atan2(basis[0].y, basis[1].y);
    // Rounding noise just below zero must not read back as 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : repeat(degrees(angle), 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat aroundAxis(float angle, Vec3 direction) {
    return length(direction) < shortest ? Quat{} : glm::angleAxis(radians(angle), normalized(direction));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{})
        return {};
    // `up` is only a hint: the true up axis is rebuilt below from x and z. If `up` is zero or
    // parallel to `forward`, x vanishes and the direct turn is used.
    const Vec3 x = normalized(cross(up, z));
    if (x == Vec3{})
        return fromToRotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, cross(z, x), z}));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const float angle = angleBetween(from, to);
    const Vec3 around = normalized(cross(normalized(from), normalized(to)));
    // Opposite directions leave no single axis to turn about, so any perpendicular serves for the
    // half turn. A zero vector has an angle of 0 and takes the first branch.
    if (around == Vec3{})
        return angle < 90 ? Quat{} : aroundAxis(180, anyPerpendicular(normalized(from)));
    return aroundAxis(angle, around);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4{basis[0] * scale.x, 0}, Vec4{basis[1] * scale.y, 0}, Vec4{basis[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace dustmark
