#pragma once

#include "content/kit/scenery/climate.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

namespace dustmark::kit {

/// One building, prop or plant. Unturned, it faces -z, where the hero is; docs/scenery.md lists the kinds.
struct Piece {
    std::string kind;
    /// The middle of its base.
    Vec3 at;
    float yaw = 0;
    float scale = 1;
    /// Width, height and depth, for the kinds that can be built to measure; a 0 keeps the kind's own.
    Vec3 size;
    /// For what runs along the ground, such as a fence or a road: where it ends.
    std::optional<Vec3> to;
    std::optional<Color> color;
    std::string sign;
    /// What its spots are called after; the kind when empty.
    std::string id;
};

/// A stretch of country with everything that stands on it.
struct Place {
    const Climate* climate = &climates().front();
    /// The ground is level, at height 0, between these two corners (x and z), and rolls away beyond them.
    Vec2 levelFrom{-22, -12};
    Vec2 levelTo{22, 60};
    std::vector<Piece> pieces;
    /// Seeds the relief, the backdrop and what is strewn about.
    std::uint64_t seed = 1;
    /// The sun's pitch and yaw, when not the climate's.
    std::optional<Vec2> sunAngles;
    /// A camera that looks straight down needs no mountains and clouds.
    bool backdrop = true;
};

/// Where a figure can stand on the pieces: "saloon.balcony", "waterTower.deck".
using Spots = std::map<std::string, Vec3, std::less<>>;

/// Adds the light, the ground, the backdrop and the pieces: a few combined meshes, and colliders named "Ground" and
/// "Wall". Posts, railings and leaves have none, so that they never stop a fair shot.
Spots buildPlace(Object& parent, const Place& place);
/// Only the pieces, in the parent's space, as one mesh with its colliders.
Spots buildPieces(Object& parent, const Climate& climate, const std::vector<Piece>& pieces, bool standsStill = true);
/// Only a piece's shape, for what the game moves or breaks.
MeshPtr pieceMesh(const Piece& piece, const Climate& climate = climates().front());
std::vector<std::string> pieceKinds();

/// assets/places/NAME.json. A mistake is an engine error that names the file and the entry.
Place loadPlace(std::string_view name);
/// A list such as [{"kind": "saloon", "at": [0, 38], "yaw": 10}]; `source` names it in errors.
std::vector<Piece> readPieces(const nlohmann::json& list, std::string_view source);
/// [x, z] on the ground, or [x, y, z].
Vec3 readPoint(const nlohmann::json& point);

} // namespace dustmark::kit
