#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/volume.h"

class dtNavMesh;

namespace dustmark {

/// Null when nothing is walkable.
std::unique_ptr<dtNavMesh> bakePolygons(const NavSurface& settings, const std::vector<Volume>& scenery);

} // namespace dustmark
