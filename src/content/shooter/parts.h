#pragma once

#include "content/kit/scenery/climate.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "game/shooter/enemy_settings.h"

namespace dustmark::shooter {

// What the shooter's scenes and levels are made of.

/// A level is a lane from the entry gates at the origin along z, this far to either side.
inline constexpr float laneHalfWidth = 5;
inline constexpr float gateHalfWidth = 1.7f;

/// Fills `root` from assets/shooter/levels/NAME.json, or from any such description.
void buildLevel(Object& root, const std::string& name);
void buildLevel(Object& root, const Json& description);

/// One entry of a level's "enemies": a "kind" of assets/shooter/enemies.json, "at", and optionally "yaw" and settings
/// that differ from the kind's.
void addEnemy(Object& registry, const Json& entry);

/// Gives `root` two gate leaves, as the children of its child 0, and their posts. The first leaf is the left one unless
/// `rightFirst`; a positive angle turns a leaf clockwise, seen from above.
Object& buildGate(Object& root, const kit::Climate& climate, bool rightFirst);
/// The exit with its arrow and its "OutZone".
void addExit(Object& level, const kit::Climate& climate, float z, const std::string& sign);
void addChest(Object& level, Vec3 at, int coins);
void addTrap(Object& level, Vec3 at);

Template heroBullet();
Template enemyBullet();
Template dynamite(float blastRadius);
Template stone();

/// The heads-up layer and the four windows.
void addCanvas(Object& sceneTop);

} // namespace dustmark::shooter
