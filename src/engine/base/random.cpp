/*
 * Draws every random value from one 64-bit state, which `bits` advances by a fixed step and then
 * scrambles. The same seed with the same order of calls repeats the sequence, so an added draw
 * shifts all later ones.
 */
#include "engine/base/random.h"

namespace dustmark {

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated sequences.
std::uint32_t Random::bits() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    // Keeping the high half of the product scales 32 bits to the span: for a span of 6, 0x80000000
    // gives 3. A negative span counts down from `from`.
    const auto offset = static_cast<std::int64_t>(bits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float Random::range(float from, float to) {
    return lerp(from, to, value());
}

float Random::value() {
    // 24 bits fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(bits() >> 8) / 0xFFFFFF;
}

Vec2 Random::insideCircle() {
    const float angle = range(0.f, 2 * pi);
    // Without the square root, points would crowd at the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(value());
}

Vec3 Random::onSphere() {
    const float height = range(-1.f, 1.f);
    const float angle = range(0.f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::insideSphere() {
    const Vec3 direction = onSphere();
    return direction * std::cbrt(value());
}

Quat Random::rotation() {
    const Quat facing = lookRotation(onSphere());
    return facing * aroundAxis(range(0.f, 360.f), axis::forward);
}

Random& rng() {
    static Random generator;
    return generator;
}

} // namespace dustmark
