/*
 * Collects coloured, flat-shaded faces into one mesh per slot and joins the slots at the end.
 * loft() and sheet() come down to face(), which applies the pen with its placement, joint, glow,
 * texture coordinate and slot; ready-made meshes enter through add(). at() and glowing() return a
 * scope with a changed copy of the pen, so nested placements combine. cachedMesh() seeds the
 * random shades from the mesh's name, so that a name gives the same shades each time, and keeps
 * the result.
 */
#include "content/kit/modelling/model.h"

#include "engine/base/log.h"

#include <map>
#include <numeric>

namespace dustmark::kit {
namespace {

/// The normal of a face, twice as long as the face is large.
Vec3 areaVector(const Loop& corners) {
    // The triangles are summed with their signs, so notches in the outline subtract. A unit square
    // gives a length of 2, and fewer than three corners give zero.
    Vec3 sum{};
    for (std::size_t at = 2; at < corners.size(); ++at)
        sum += cross(corners[at - 1] - corners[0], corners[at] - corners[0]);
    return sum;
}

/// Cuts off one corner after another whose triangle lies wholly inside the face.
std::vector<std::uint32_t> triangulate(const Loop& corners, Vec3 normal) {
    std::vector<std::uint32_t> left(corners.size()), triangles;
    triangles.reserve(3 * corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return dot(cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // Strictly above 0 refuses a straight corner, whose triangle would have no area; such a
        // corner goes only after a full round has found nothing better.
        const bool isEar = turn(a, b, c) > 0 && std::ranges::none_of(left, inside);
        // An outline that crosses itself may have no such corner; any will do then.
        if (!isEar && ++misses <= count)
            continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

Loop reversed(Loop loop) {
    std::ranges::reverse(loop);
    return loop;
}

std::uint64_t seedOf(const std::string& name) {
    std::uint64_t seed = 0;
    // "ab" gives 97 * 131 + 98 = 12805. Long names overflow, which merely wraps in an unsigned
    // number.
    for (const unsigned char letter : name)
        seed = seed * 131 + letter;
    return seed;
}

} // namespace

Model::Scope Model::at(Vec3 position, Vec3 angles, Vec3 scale) {
    return at(compose(position, euler(angles), scale));
}

Model::Scope Model::at(const Mat4& placement) {
    Pen placed = pen;
    // Multiplied from the right, so the new placement acts within the space of the outer one.
    placed.placement *= placement;
    return {*this, placed};
}

Model::Scope Model::glowing(float strength) {
    Pen lit = pen;
    lit.glow = static_cast<std::uint8_t>(clamp01(strength) * 255);
    return {*this, lit};
}

void Model::mirrored(const std::function<void()>& build) {
    // `build` runs twice, so it must not change captured state on which its second run depends.
    build();
    const auto mirror = at({}, {}, {-1, 1, 1});
    build();
}

void Model::loft(const std::vector<Loop>& loops, const std::vector<Color>& colors) {
    std::vector<std::pair<Loop, Color>> faces;
    faces.reserve(loops.size() * loops.front().size());
    // Needs at least one colour; bands beyond the end of the list repeat the last.
    const auto bandColor = [&](std::size_t band) { return colors[std::min(band, colors.size() - 1)]; };
    for (std::size_t band = 0; band + 1 < loops.size(); ++band) {
        const Loop &low = loops[band], &high = loops[band + 1];
        for (std::size_t at = 0; at < low.size(); ++at) {
            const std::size_t next = (at + 1) % low.size();
            faces.emplace_back(Loop{low[at], low[next], high[next], high[at]}, bandColor(band));
        }
    }
    // Equal ends mean a ring that closes on itself and needs no lids.
    if (loops.front() != loops.back()) {
        faces.emplace_back(reversed(loops.front()), colors.front());
        faces.emplace_back(loops.back(), bandColor(loops.size() - 2));
    }

    // The loops may run either way; faces that look inwards enclose a negative volume.
    float volume = 0;
    // The sum is six times the volume, so 6 for a unit cube. It is taken before the pen's
    // placement, since face() deals with mirrors itself.
    for (const auto& [corners, color] : faces)
        volume += dot(areaVector(corners), corners[0] - loops[0][0]);
    const float brightness = shade(pen.variation);
    for (auto& [corners, color] : faces) {
        if (volume < 0)
            std::ranges::reverse(corners);
        face(corners, color.shaded(brightness));
    }
}

void Model::face(const Loop& corners, Color color) {
    Loop placed;
    placed.reserve(corners.size());
    // Drops a corner that equals the next, so a band that narrows to a point yields triangles
    // instead of quads with an empty side.
    for (std::size_t at = 0; at < corners.size(); ++at)
        if (corners[at] != corners[(at + 1) % corners.size()])
            placed.push_back(transformPoint(pen.placement, corners[at]));
    // A mirrored placement turns the order of the corners round, which would leave the normal
    // pointing inwards.
    if (glm::determinant(glm::mat3{pen.placement}) < 0)
        std::ranges::reverse(placed);
    const Vec3 area = areaVector(placed);
    if (length(area) < 1e-9f)
        return;

    const Vec3 normal = area / length(area);
    const Color shaded = color.shaded(shade(pen.variation / 2));
    Mesh& slot = currentSlot();
    const auto first = static_cast<std::uint32_t>(slot.vertices.size());
    for (const Vec3& position : placed)
        slot.vertices.push_back({position, normal, shaded, pen.uv, pen.joint, pen.glow});
    for (const std::uint32_t corner : triangulate(placed, normal))
        slot.indices.push_back(first + corner);
}

void Model::sheet(const Loop& corners, Color color) {
    face(corners, color);
    face(reversed(corners), color);
}

void Model::picture(Vec3 center, Vec2 size, Color color, Vec2 uvFrom, Vec2 uvTo) {
    Mesh rectangle{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        rectangle.vertices.push_back(
            {center + Vec3{(corner - 0.5f) * size, 0}, -axis::forward, color, glm::mix(uvFrom, uvTo, corner)});
    add(rectangle);
}

void Model::add(const Mesh& mesh, Color tint) {
    Mesh& slot = currentSlot();
    const std::size_t first = slot.vertices.size();
    slot.append(mesh, pen.placement);
    // Touches just the vertices appended above. The joint is replaced, but the larger glow wins,
    // so a lit part stays lit, and texture coordinates remain those of the mesh.
    for (std::size_t at = first; at < slot.vertices.size(); ++at) {
        Vertex& vertex = slot.vertices[at];
        vertex.color = vertex.color * tint;
        vertex.joint = pen.joint;
        vertex.glow = std::max(vertex.glow, pen.glow);
    }
}

Mesh Model::mesh() const {
    Mesh whole;
    for (const Mesh& slot : _slots) {
        // The first slot starts at 0 and is not stored. Slots with 30, 0 and 12 indices give the
        // starts 30 and 30, so an empty slot keeps its number.
        if (&slot != &_slots.front())
            whole.slotStarts.push_back(static_cast<std::uint32_t>(whole.indices.size()));
        whole.append(slot, Mat4{1.f});
    }
    return whole;
}

MeshPtr Model::finish() const {
    return std::make_shared<const Mesh>(mesh());
}

Mesh& Model::currentSlot() {
    const auto slot = static_cast<std::size_t>(pen.slot);
    _slots.resize(std::max(_slots.size(), slot + 1));
    return _slots[slot];
}

float Model::shade(float amount) {
    // An amount of 0.1 gives factors from 0.9 to 1.1. Each call moves the random sequence on, so
    // one more face changes the shades of those built after it.
    return 1 + random.range(-amount, amount);
}

MeshPtr cachedMesh(const std::string& name, const std::function<void(Model&)>& build, const char* callerFile,
                   int callerLine) {
    return cachedMesh(name, {}, build, callerFile, callerLine);
}

MeshPtr cachedMesh(const std::string& name, std::string_view language, const std::function<void(Model&)>& build,
                   const char* callerFile, int callerLine) {
    struct Entry {
        MeshPtr mesh;
        std::string maker;
    };
    static std::map<std::string, Entry> meshes;
    const std::string maker = fmt::format("{}:{}", callerFile, callerLine);
    // The line break keeps name and language from running together. The reference stays valid even
    // if `build` caches other meshes, because a map does not move its entries.
    Entry& entry = meshes[fmt::format("{}\n{}", name, language)];
    if (!entry.mesh) {
        Model model{seedOf(name)};
        build(model);
        entry = {model.finish(), maker};
    } else if (entry.maker != maker) {
        // Returning the stored mesh here would silently hand the second caller somebody else's
        // shape.
        fail("the mesh \"{}\" is made both at {} and at {}", name, entry.maker, maker);
    }
    return entry.mesh;
}

} // namespace dustmark::kit
