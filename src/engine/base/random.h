#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <iterator>

namespace dustmark {

/// A seeded generator. A copy holds its whole state, so assigning one back restores it.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t bits();
    /// From `from` up to but not including `to`; `from` when they are equal.
    int range(int from, int to);
    /// Both ends included.
    float range(float from, float to);
    /// From 0 to 1.
    float value();
    bool chance(float probability) { return value() < probability; }
    Vec2 insideCircle();
    Vec3 insideSphere();
    Vec3 onSphere();
    Quat rotation();

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t _state;
};

/// The game's generator, seeded at launch. What is only for the eye or ear (sparks, scenery) keeps its own.
Random& rng();

/// Seeds the game's generator for a scope and gives it its former state back afterwards.
class SeededScope {
public:
    explicit SeededScope(std::uint64_t seed) : _saved(rng()) { rng() = Random{seed}; }
    ~SeededScope() { rng() = _saved; }
    SeededScope(const SeededScope&) = delete;
    SeededScope& operator=(const SeededScope&) = delete;

private:
    Random _saved;
};

} // namespace dustmark
