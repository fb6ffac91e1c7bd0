/*
 * Builds the battlefield described by a JSON asset: scenery, four barricades that close in, a
 * navigation area and three lists of points. Half the arena's size and the closing share go to
 * both the walls and the navigation, which keeps the walkable area in agreement with where the
 * walls end. A JSON error, such as a missing key, is reported together with the asset's path.
 */
#include "content/deathmatch/parts.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/topdown/stage.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/deathmatch/walls.h"
#include "game/topdown/folder_list.h"

#include <nlohmann/json.hpp>

namespace dustmark::Deathmatch {

namespace {

using nlohmann::json;

constexpr const char* arenaPath = "deathmatch/arena.json";
constexpr float wallThickness = 1.5f;
/// About how long the walls move in a match.
constexpr float closingSeconds = 60;

/// Crossed stakes on a long trunk, with a red flag here and there. It lies along x.
MeshPtr barricadeMesh(float length) {
    // The length is part of the cache key, so walls of equal length share a mesh.
    return kit::cachedMesh(fmt::format("Barricade {}", length), [length](kit::Model& m) {
        using namespace kit::palette;
        constexpr float stakeSpacing = 1.1f;
        constexpr int stakesPerFlag = 6;
        m.pen.variation = 0.14f;
        m.rod({-length / 2, 0.6f, 0}, {length / 2, 0.6f, 0}, 0.17f, bark, 5);
        // Rounds down, then spreads the stakes over the full length. For 21.5, 21.5 / 1.1 gives 19
        // stakes, about 1.13 apart.
        const int count = floorToInt(length / stakeSpacing);
        for (int stake = 0; stake < count; ++stake) {
            const auto along = m.at({(stake + 0.5f) * length / count - length / 2, 0, 0});
            for (const float side : {-1.f, 1.f})
                m.limb({side * 0.1f, 0, side * -0.5f}, {side * 0.1f, 1.45f, side * 0.7f}, 0.13f, 0.04f, paleWood, 4);
            // True for stakes 3, 9, 15 and so on, which keeps the first flag away from the end.
            if (stake % stakesPerFlag == stakesPerFlag / 2) {
                m.rod({0.5f, 0, 0}, {0.5f, 2.7f, 0}, 0.05f, darkWood, 4);
                m.sheet({{0.5f, 2.7f, 0}, {1.3f, 2.4f, 0.6f}, {0.5f, 1.9f, 0}}, red);
            }
        }
    });
}

/// Four barricades, which begin `half` from the middle and have lost `closing` of that when the match ends.
void addWalls(Object& sceneTop, Vec3 half, float closing) {
    Object& holder = sceneTop.addChild("Walls");
    auto& walls = holder.add<Walls>();
    walls.center = holder;
    // The time for the whole way to the middle. With a closing of 0.5 it is 120 seconds, so half
    // the way is done after 60. The closing must be above zero, as it divides.
    walls.moveTime = closingSeconds / closing;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Quat turn = euler(0, yaw, 0);
        // Picks the arena's extent along this wall; abs is needed because the turned axis may
        // point the negative way. With half = (10, 0, 15), yaw 0 gives 2 * 10 + 1.5 = 21.5 and yaw
        // 90 gives 31.5. The added thickness fills the corners.
        const float length = 2 * std::abs(dot(turn * axis::right, half)) + wallThickness;
        Object& wall = holder.addChild("Barricade", turn * axis::forward * half, turn);
        wall.add<MeshRenderer>(barricadeMesh(length));
        topdown::addBarrier(wall, axis::right * -length / 2.f, axis::right * length / 2.f, wallThickness,
                            layers::Default);
        walls.walls.push_back(wall);
    }
}

// The mesh ends where the walls will, so that no bot ever sets out for a place behind them.
void addNavigation(Object& sceneTop, Vec3 half, float closing) {
    // The inner face of the walls at the end: a half of 10 with a closing of 0.5 gives 10 * 0.5 -
    // 0.75 = 4.25.
    const Vec3 inner = half * (1 - closing) - wallThickness / 2;
    Object& holder = sceneTop.addChild("Navigation");
    auto& surface = holder.add<NavSurface>();
    // The heights are set outright, since the y left over from the arena's size means nothing
    // here.
    surface.area = {withY(-inner, -1), withY(inner, 2.2f)};
    surface.agentRadius = 0.75f; // bots cut their corners
    holder.add<FolderList>();
}

Object& addPoints(Object& sceneTop, std::string name, const json& points) {
    Object& holder = sceneTop.addChild(std::move(name));
    for (const json& point : points)
        holder.addChild("Point", kit::readPoint(point));
    return holder;
}

Grounds build(Object& sceneTop, const json& arena) {
    topdown::buildBattlefield(sceneTop, kit::loadPlace(arena.at("place").get<std::string>()));
    const Vec3 half = kit::readPoint(arena.at("size")) / 2.f;
    addWalls(sceneTop, half, arena.at("closing"));
    addNavigation(sceneTop, half, arena.at("closing"));

    const Grounds grounds{addPoints(sceneTop, "SpawnPoints", arena.at("spawnPoints")),
                          addPoints(sceneTop, "ZonePoints", arena.at("zonePoints")),
                          addPoints(sceneTop, "PickUpPoints", arena.at("pickUpPoints"))};
    // Has to stay behind the points from the JSON, so add no spawn point after it.
    grounds.spawnPoints.addChild("Spare"); // the last one is never drawn
    return grounds;
}

} // namespace

// The asset is read outside the try block, so only JSON errors are caught here. fail must not
// return, because no Grounds exists to give back after it.
Grounds addGrounds(Object& sceneTop) {
    const std::string text = readAsset(arenaPath);
    try {
        return build(sceneTop, json::parse(text));
    } catch (const json::exception& mistake) {
        fail("{}: {}", arenaPath, mistake.what());
    }
}

} // namespace dustmark::Deathmatch
