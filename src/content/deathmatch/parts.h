#pragma once

#include "engine/scene/template.h"

// What the arena's scene is put together from.
namespace dustmark::Deathmatch {

/// The points of assets/deathmatch/arena.json, each list as the children of an object.
struct Grounds {
    Object& spawnPoints;
    Object& zonePoints;
    Object& pickUpPoints;
};

/// Adds the scenery, the closing walls and the navigation surface.
Grounds addGrounds(Object& sceneTop);

void addHero(Object& sceneTop, Object& startPoint);
void addWardrobe(Object& sceneTop);
/// Bots that differ in how they move and fire; their looks are dealt when they spawn.
std::vector<Template> botTemplates();
void registerBullets();

void addPowerUps(Object& sceneTop, Object& pickUpPoints);
Template healthPack();

void addCanvas(Object& sceneTop);
void addEdgeMarkers(Object& sceneTop);
void addDeveloperPanel(Object& canvas);

} // namespace dustmark::Deathmatch
