#pragma once

namespace dustmark::tags {

// What the objects of the top-down modes are recognised by.
inline constexpr const char* Hero = "Hero";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Bullet = "Bullet";

} // namespace dustmark::tags
