#pragma once

/// What the game uses the engine's 32 layers for. Scenery stays on `Default`.
namespace dustmark::layers {

inline constexpr int Default = 0;
/// Left out of the physics' default ray mask.
inline constexpr int IgnoreRays = 2;
inline constexpr int UI = 5;
inline constexpr int Human = 6;
/// The hero's shots pass through it.
inline constexpr int ForNotBULLET = 8;
/// Drawn sharp in front of the blurred level.
inline constexpr int SlowmoBulletForeground = 9;

// The top-down modes.
inline constexpr int HeroShooter = 10;
inline constexpr int HitLightLayer = 11;
inline constexpr int DeadEnemy = 12;
inline constexpr int NotPhisiks = 13;

// Models that only a preview camera sees.
inline constexpr int ShopPreview = 14;
inline constexpr int RewardPreview = 15;
inline constexpr int TargetPortrait = 16;

} // namespace dustmark::layers
