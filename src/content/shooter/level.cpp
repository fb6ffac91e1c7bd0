/*
 * Turns a JSON level description into the objects of one lane: scenery, unseen walls, exit,
 * navigation, chests, traps and enemies. The overload that takes a name loads and parses the
 * asset, then passes it to the overload that takes Json, which checks the keys and fills `root`.
 * The pieces it reads serve twice, first for the fence barriers and then, with the end pieces
 * appended, for the scenery. An error part-way can leave `root` partly filled.
 */
#include "content/shooter/parts.h"
#include "content/topdown/stage.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "game/core/layers.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/folder_list.h"

#include <nlohmann/json.hpp>

namespace dustmark::shooter {

namespace {

constexpr Vec3 heroStart{0, 0, 3};
// Thick enough that the ray which a new bullet casts from behind its muzzle begins inside the wall.
constexpr float boundsThickness = 1.2f;
/// How far the scenery reaches round the lane.
constexpr Vec2 surroundings{16, 20};

// Checked before anything is built, so a misspelt optional key such as "chest" is reported instead
// of being passed over. A new key must be added here as well as read in `buildLevel`.
constexpr std::string_view knownKeys[] = {"about",  "climate", "seed",   "length", "ends",    "sign",
                                          "pieces", "enemies", "chests", "traps",  "barriers"};

/// The running piece "ends" closes the lane on both sides of each gate.
void addEnds(std::vector<kit::Piece>& pieces, const kit::Piece& style, float length) {
    // `style` must not be an element of `pieces`: growing the vector could leave the reference
    // dangling after the first piece.
    for (const float z : {0.f, length})
        for (const float side : {-1.f, 1.f}) {
            kit::Piece& end = pieces.emplace_back(style);
            // With half widths of 1.7 and 5, the piece for side 1 runs from x = 2.0 to x = 5.4,
            // just past the lane's edge.
            end.at = {side * (gateHalfWidth + 0.3f), 0, z};
            end.to = Vec3{side * (laneHalfWidth + 0.4f), 0, z};
        }
}

/// The unseen walls that keep everyone in the lane, and in the passage beyond the exit.
void addBounds(Object& level, float length) {
    const auto wall = [&](Vec3 from, Vec3 to) {
        topdown::addBarrier(level, from, to, boundsThickness, layers::Default);
    };
    const float half = boundsThickness / 2;
    for (const float side : {-1.f, 1.f}) {
        // A wall's line lies half its thickness behind the face that stops people: 5 + 0.6 puts
        // the side wall at x = 5.6, with its inner face at 5.
        const float edge = side * (laneHalfWidth + half), post = side * gateHalfWidth;
        wall({edge, 0, -1}, {edge, 0, length + 1});
        // Centred on z = -0.4, this wall spans -1.0 to 0.2. The one at the exit mirrors it, from
        // length - 0.2 to length + 1.
        wall({post, 0, 0.2f - half}, {edge, 0, 0.2f - half});
        wall({post, 0, length + half - 0.2f}, {edge, 0, length + half - 0.2f});
        wall({post + side * half, 0, length}, {post + side * half, 0, length + 5});
    }
}

/// Fences have no solid of their own. Inside the lane they hold up walkers, and are fired across.
void addFenceBarriers(Object& level, const std::vector<kit::Piece>& pieces) {
    // The kind is tested first, so pieces of other kinds may lack `to`. A fence from x = 4 to x =
    // 7 gets a barrier, one from 6 to 8 does not.
    for (const kit::Piece& piece : pieces)
        if (piece.kind == "fence" && std::min(std::abs(piece.at.x), std::abs(piece.to.value().x)) < laneHalfWidth)
            topdown::addBarrier(level, piece.at, *piece.to, 0.4f, layers::IgnoreRays);
}

void addNavigation(Object& level, float length) {
    Object& holder = level.addChild("Navigation");
    holder.add<NavSurface>().area = {{-laneHalfWidth - 1, -1, -1}, {laneHalfWidth + 1, 2.2f, length + 5}};
    holder.add<FolderList>();
}

Json listOf(const Json& description, const char* key) {
    return description.value(key, Json::array());
}

} // namespace

void buildLevel(Object& root, const Json& description) {
    for (const auto& [key, value] : description.items())
        if (std::ranges::count(knownKeys, key) == 0)
            fail("unknown key \"{}\"", key);

    const float length = description.at("length");
    // For a length of 60 the scenery covers (-16, -20) to (16, 80).
    kit::Place place{.climate = &kit::climateNamed(description.at("climate").get<std::string>()),
                     .levelFrom = -surroundings,
                     .levelTo = surroundings + Vec2{0, length},
                     .pieces = kit::readPieces(listOf(description, "pieces"), "pieces"),
                     .seed = description.value("seed", 1u),
                     .sunAngles = Vec2{56, 48}};

    root.addChild("HeroStartPoint", heroStart);
    // Must run before `addEnds` appends its pieces. Those begin at x = 2.0, so end fences would
    // get barriers too, where `addBounds` already puts walls.
    addFenceBarriers(root, place.pieces);
    Json ends = description.value("ends", Json{{"kind", "fence"}});
    // Placeholder points for `readPieces`; `addEnds` overwrites both in each of its copies.
    ends["at"] = ends["to"] = {0, 0};
    addEnds(place.pieces, kit::readPieces(Json::array({ends}), "ends").front(), length);
    topdown::buildBattlefield(root, place);
    addBounds(root, length);
    addExit(root, *place.climate, length, description.value("sign", ""));
    addNavigation(root, length);

    for (const Json& barrier : listOf(description, "barriers"))
        topdown::addBarrier(root, kit::readPoint(barrier.at("at")), kit::readPoint(barrier.at("to")),
                            barrier.at("width"), layers::IgnoreRays);
    for (const Json& chest : listOf(description, "chests"))
        addChest(root, kit::readPoint(chest.at("at")), chest.at("coins"));
    for (const Json& trap : listOf(description, "traps"))
        addTrap(root, kit::readPoint(trap));

    Object& registry = root.addChild("Enemies");
    registry.add<TargetController>();
    for (const Json& enemy : description.at("enemies"))
        addEnemy(registry, enemy);
}

void buildLevel(Object& root, const std::string& name) {
    const std::string path = fmt::format("shooter/levels/{}.json", name);
    const std::string text = readAsset(path);
    // Reading the asset stays outside, so only mistakes in parsing and building get the path put
    // before their message.
    try {
        buildLevel(root, parseJson(text));
    } catch (const std::exception& mistake) {
        fail("{}: {}", path, mistake.what());
    }
}

} // namespace dustmark::shooter
