#pragma once

#include "content/kit/figures/figure.h"
#include "game/topdown/top_down_hero.h"

namespace dustmark::topdown {

// The parts of those who fight in the shooter and in the deathmatch.

/// Tags the root and gives it an upright body with a capsule.
Body& addWalkingBody(Object& root, const char* tag, int layer);

struct HeldRevolver {
    Object& model;
    /// Carries the muzzle flash.
    Object& shootPoint;
};

HeldRevolver holdRevolver(const kit::Figure& figure, kit::Bone hand);
/// Puts a muzzle flash on the held weapon's "Tip", and gives that.
Object& addMuzzleFlash(Object& weapon);

/// Makes `root` the corpse that falls in the hero's place.
kit::HeroFigure buildHeroRagdoll(Object& root, int skin = 1);

/// Makes the hero's empty object a whole gunman: body, figure (children 0 and 1), target ring (child 2), revolvers,
/// animator and a ragdoll in the same skin. The bullet and the start point are left to the mode.
kit::HeroFigure outfitHero(TopDownHero& hero, int skin = 1);

/// Makes `root`, a child of a fighter, the bar over his head. Its child 0 has the children "Frame", "Orange" and "Red";
/// it is 200 canvas units wide.
HealthBarGr& buildHealthBar(Object& root);

/// Makes `root` a bullet but for its behaviour: a glowing slug with a streak, a billboard and a trigger.
/// The slug is paler than the glow, unless `core` gives it a colour.
void buildBullet(Object& root, Color color, float width, std::optional<Color> core = {});

/// The template of a system of coins, for a `CoinManager`.
Template coins();
/// The height for that manager: coins rest on their edges as often as on their faces.
inline constexpr float coinFloor = 0.28f;

} // namespace dustmark::topdown
