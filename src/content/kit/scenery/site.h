#pragma once

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/scenery/lamplight.h"
#include "content/kit/scenery/scenery.h"

namespace dustmark::kit {

/// Where pieces are put together: one model, and what a mesh cannot hold. Positions are in the model's current frame.
class Site {
public:
    struct Solid {
        Vec3 center, size;
        Quat rotation;
    };
    /// A part that turns about its z for ever, such as a windmill's wheel.
    struct Rotor {
        MeshPtr mesh;
        Mat4 placement;
        float secondsPerTurn;
    };

    explicit Site(const Climate& land, std::uint64_t seed = 1) : model(seed), climate(land) {}

    /// Builds the piece where it says; an unknown kind is an engine error.
    void add(const Piece& piece);

    /// A box that stops shots and walkers, standing on `base`.
    void solid(Vec3 base, Vec3 size);
    void spot(std::string_view name, Vec3 position);
    /// A flame that lights what is within `reach`, by night only.
    void lamp(Vec3 position, float reach);
    void rotor(Vec3 hub, MeshPtr mesh, float secondsPerTurn);
    /// The mouth of a chimney, which smokes in the cold.
    void smoke(Vec3 mouth);

    // What the piece being built asks for, or else the kind's own.
    Vec3 size(Vec3 usual) const;
    Color color(Color usual) const { return _piece.color.value_or(usual); }
    std::string_view sign(std::string_view usual) const { return _piece.sign.empty() ? usual : _piece.sign; }

    Model model;
    const Climate& climate;
    std::vector<Solid> solids;
    std::vector<Rotor> rotors;
    std::vector<Lamp> lamps;
    std::vector<Vec3> plumes;
    Spots spots;

private:
    Piece _piece;
};

struct PieceKind {
    std::string_view name;
    void (*build)(Site&, Model&);
    /// It runs from the origin along z, for the depth of its size.
    bool runs = false;
};

// One list for each file of pieces.
std::span<const PieceKind> townPieces();
std::span<const PieceKind> streetPieces();
std::span<const PieceKind> ranchPieces();
std::span<const PieceKind> farmPieces();
std::span<const PieceKind> riverPieces();
std::span<const PieceKind> minePieces();
std::span<const PieceKind> fortPieces();
std::span<const PieceKind> winterPieces();
std::span<const PieceKind> missionPieces();
std::span<const PieceKind> borderPieces();
std::span<const PieceKind> propPieces();
std::span<const PieceKind> vehiclePieces();
std::span<const PieceKind> naturePieces();
std::span<const PieceKind> groundPieces();

/// Null for an unknown kind.
const PieceKind* findPieceKind(std::string_view name);

} // namespace dustmark::kit
