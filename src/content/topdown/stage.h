#pragma once

#include "content/kit/scenery/scenery.h"
#include "engine/render/camera.h"
#include "game/topdown/sound_table.h"

namespace dustmark::topdown {

// What the scenes of the shooter and of the deathmatch are set up with.

/// Registers the health bar.
void registerTemplates();

/// Adds the advertising wrapper, the pacing timer and the play-time counter, and says which layers pass through each
/// other: corpses through the living, and bullets (`NotPhisiks`) through each other, corpses and `IgnoreRays`.
void addServices(Object& sceneTop);

/// Adds the main camera at `position` in the rig, looking down by `pitch`, below a mount that `CamShake` shakes.
Camera& addCamera(Object& rig, Vec3 position, float pitch, float fieldOfView);

/// Builds the place for a view from above, where whatever is solid must stop shots however low it is: its walls reach
/// above head height. Fighters on `HitLightLayer` flash.
void buildBattlefield(Object& parent, kit::Place place);

/// An unseen wall between two points of the ground. On the layer `IgnoreRays` it stops walkers and lets shots pass.
Object& addBarrier(Object& parent, Vec3 from, Vec3 to, float thickness, int layer);

/// An entry for every sound that either mode names.
std::vector<SoundTable::Sounds> soundEntries();

} // namespace dustmark::topdown
