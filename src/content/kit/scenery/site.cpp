/*
 * Finds builders by name and runs them, collecting what they leave behind. While a builder runs,
 * the site remembers which piece it is for, and the model's pen holds that piece's frame. The
 * recording methods use both, turning local positions into the space of the whole model, so they
 * are to be called from within a builder.
 */
#include "content/kit/scenery/site.h"

#include "engine/base/log.h"

namespace dustmark::kit {
namespace {

const std::vector<PieceKind>& allKinds() {
    // Joined once, at the first use, and never changed afterwards, so pointers to its entries stay
    // valid. If two lists share a name, the search finds the earlier one.
    static const std::vector<PieceKind> kinds = [] {
        std::vector<PieceKind> joined;
        for (const auto list : {townPieces(), streetPieces(), ranchPieces(), farmPieces(), riverPieces(), minePieces(),
                                fortPieces(), winterPieces(), missionPieces(), borderPieces(), propPieces(),
                                vehiclePieces(), naturePieces(), groundPieces()})
            joined.insert(joined.end(), list.begin(), list.end());
        return joined;
    }();
    return kinds;
}

} // namespace

const PieceKind* findPieceKind(std::string_view name) {
    const auto found = std::ranges::find(allKinds(), name, &PieceKind::name);
    return found == allKinds().end() ? nullptr : &*found;
}

std::vector<std::string> pieceKinds() {
    std::vector<std::string> names;
    for (const PieceKind& kind : allKinds())
        names.emplace_back(kind.name);
    return names;
}

void Site::add(const Piece& piece) {
    const PieceKind* kind = findPieceKind(piece.kind);
    if (!kind)
        fail("there is no set piece \"{}\"", piece.kind);
    // Builders may add pieces themselves, so the outer piece is kept and put back at the end.
    // Otherwise its later sizes, colours and spots would be taken from the inner one.
    const Piece outer = std::exchange(_piece, piece);
    if (kind->runs && piece.to) {
        const Vec3 way = flat(*piece.to - piece.at);
        _piece.yaw = signedAngle(axis::forward, way);
        // The frame scales the length up again, so it is divided out first: an end 10 away at
        // scale 2 gives a size of 5. Height is ignored, and a yaw or a depth given with the piece
        // is replaced.
        _piece.size.z = length(way) / piece.scale;
    }
    const auto frame = model.at(piece.at, {0, _piece.yaw, 0}, Vec3{piece.scale});
    kind->build(*this, model);
    _piece = outer;
}

void Site::solid(Vec3 base, Vec3 size) {
    const Mat4& frame = model.pen.placement;
    // The lengths of the frame's columns are its scale. It goes into the box's size, because a
    // collider is stored with only a centre, a size and a rotation.
    const Vec3 scale{length(frame[0]), length(frame[1]), length(frame[2])};
    solids.push_back({transformPoint(frame, base + axis::up * (size.y / 2)), size * scale,
                      lookRotation(Vec3{frame[2]}, Vec3{frame[1]})});
}

void Site::spot(std::string_view name, Vec3 position) {
    // Of several pieces without an id, the first keeps the kind's name.
    spots.emplace(fmt::format("{}.{}", _piece.id.empty() ? _piece.kind : _piece.id, name),
                  transformPoint(model.pen.placement, position));
}

void Site::lamp(Vec3 position, float reach) {
    if (climate.land == Climate::Land::Mission)
        lamps.push_back({transformPoint(model.pen.placement, position), reach});
}

void Site::rotor(Vec3 hub, MeshPtr mesh, float secondsPerTurn) {
    // Keeps the whole matrix, so the hub can later take its position, axes and scale from it.
    rotors.push_back({std::move(mesh), model.pen.placement * compose(hub), secondsPerTurn});
}

void Site::smoke(Vec3 mouth) {
    if (climate.snowy())
        plumes.push_back(transformPoint(model.pen.placement, mouth));
}

Vec3 Site::size(Vec3 usual) const {
    // Chosen for each axis by itself: {0, 6, 0} over a usual {8.5, 4.6, 10} gives {8.5, 6, 10}.
    return glm::mix(usual, _piece.size, glm::greaterThan(_piece.size, Vec3{}));
}

} // namespace dustmark::kit
