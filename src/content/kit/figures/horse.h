#pragma once

#include "engine/animation/clip.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace dustmark::kit {

enum class Coat { Bay, Black, Palomino, Grey };

/// Seconds of one stride.
inline constexpr float gallopCycle = 0.55f;

/// In its rest pose, which also serves as scenery.
MeshPtr horseMesh(Coat coat);

/// A saddled horse that stands on the root's origin and looks along z. The result is "Saddle", which rocks with the
/// gallop: a figure whose root is its child sits right in the clip `ride`.
Object& addHorse(Object& root, Coat coat = Coat::Bay);

// Both loop, on the horse's root.
Clip horseGallop();
Clip horseStand();

} // namespace dustmark::kit
