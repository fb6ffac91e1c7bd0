#pragma once

#include "content/kit/figures/figure.h"
#include "content/sniper/stage.h"

namespace dustmark {
class Camera;
class CameraControll;
class HeroController;
} // namespace dustmark

namespace dustmark::sniper {

/// The hero behind his cover, and the camera over his shoulder. The weapons' rigs start from it.
struct HeroRig {
    /// "Player", the parent of the hero and of "Operator". It stands on his floor and is never turned.
    Object& holder;
    kit::HeroFigure figure;
    HeroController& hero;
    CameraControll& aim;
    Camera& camera;
};

/// The animators are there, but have no graphs yet.
HeroRig addHeroRig(Stage& stage, Entry& entry);
/// The main camera with its ears and its shakes, below `rig`.
Camera& addCamera(Object& rig, Entry& entry);
/// Gives the rig the animations of the rifle.
void animateRifleman(const HeroRig& rig);
/// The piece that "cover" names, and "targetForShot" with the points that the bandits' bullets fly to.
/// `facing` is the hero's place and bearing.
void addCover(Stage& stage, Entry& entry, const Object& facing);

void addSniperRig(Stage& stage, Entry& entry);

} // namespace dustmark::sniper
