#pragma once

#include "engine/animation/clip.h"

namespace dustmark::kit {

/// What the hands hold. `Shield` has a revolver in the right hand; `Tool` is an axe or a pick.
enum class Grip { Empty, Revolver, TwinRevolvers, Rifle, Shield, Tool };
enum class Stance { Standing, Kneeling };
enum class Side { Left, Right };

/// The motions of a figure, to be played on its root. They have no events: each mode adds its own, at the moments
/// named here or at the clip's `length`. Every call makes the clip anew, so build a graph once and keep it.
namespace clips {

/// The mask of a layer that leaves the legs alone.
inline constexpr const char* upperBody = "Armature/Hips/Spine";

/// The metres per second at which the feet do not slide.
inline constexpr float walkSpeed = 1.2f, runSpeed = 3.8f;
/// When the bullet leaves, the hand lets go and the blade lands.
inline constexpr float shotMoment = 0.2f, throwMoment = 0.5f, strikeMoment = 0.5f;

// Loops.
Clip idle(Grip grip = Grip::Empty);
Clip walk(Grip grip = Grip::Empty);
Clip run(Grip grip = Grip::Empty);
Clip runBackwards(Grip grip = Grip::Empty);
/// Behind cover about a metre high, with the head showing.
Clip crouch(Grip grip);
Clip aim(Grip grip, Stance stance = Stance::Standing);
/// Weighs what the right hand is about to throw.
Clip readyToThrow();

// These begin and end in `aim`.
Clip shot(Grip grip, Stance stance = Stance::Standing);
Clip reload(Grip grip, Stance stance = Stance::Standing);
/// Kicks at once.
Clip twinShot(Side side);

Clip throwOverarm();
Clip flinch(Grip grip);
/// A level blow with the axe, and one from above with the pick. Each can be made to loop.
Clip chop();
Clip mine();

// The hero of the sniper levels, whose cover is in front of him; he leaves it for `aim(Grip::Rifle)`.
Clip heroCover();
Clip heroReload();
// The hero in the shop: at ease, showing what he has just put on, and pleased with an upgrade.
Clip heroStand();
Clip heroShowOff();
Clip heroRejoice();

// In the saddle.
Clip ride();
/// Looks to that side; for a layer on the upper body.
Clip rideLooking(Side side);
/// Not to be played but scrubbed: it aims one degree further round for every `rideAimStep` seconds.
Clip rideAim(Side side);
inline constexpr float rideAimStep = 0.0166f;

// Townsfolk. All but `fright` loop.
Clip fright();
Clip cower();
Clip flee();
Clip cheer();
Clip wave();
Clip raiseHand();
Clip talk();
/// On a seat 0.42 high.
Clip sit(Grip grip = Grip::Empty);

} // namespace clips
} // namespace dustmark::kit
