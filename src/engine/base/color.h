/*
 * Colour arithmetic that also works at compile time. Only `lerp` clamps, and it clamps its factor,
 * so shading or multiplying can leave the range from 0 to 1.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace dustmark {

/// Channels from 0 to 1, as a picture stores them (not linear light).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // White leaves the other colour as it is; alpha is multiplied too.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// rgb(0xE8C07A)
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    // 0xE8C07A splits into 232, 192 and 122, about 0.91, 0.75 and 0.48. Bits above the lowest 24
    // are ignored.
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

constexpr Color lerp(Color from, Color to, float factor) {
    // Factors outside 0 to 1 give the nearer end.
    const auto mix = [share = std::clamp(factor, 0.f, 1.f)](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace dustmark
