/*
 * Paints light into the vertices of a copied mesh. withLamplight first copies the vertices through
 * lit, which takes its strength from brightness, and then goes over the triangles. A broad one
 * with a long edge near a lamp goes to addDivided, which halves it until coarseness finds nothing
 * left to split; the rest keep their indices. Corners stay unlit while they are being divided, so
 * that no light is added twice.
 */
#include "content/kit/scenery/lamplight.h"

#include <algorithm>
#include <array>

namespace dustmark::kit {
namespace {

constexpr Color warmth = rgb(0xFFDC96);
constexpr float longestLitEdge = 2;

using Triangle = std::array<Vertex, 3>;

// Light fades evenly to nothing at a lamp's reach. Halfway there, a face turned to the lamp gets
// 1.9 * 0.5 * 1 = 0.95, and one seen edge-on gets 1.9 * 0.5 * 0.55 = 0.52. Lamps add up, but not
// beyond 1.
float brightness(const Vertex& vertex, std::span<const Lamp> lamps) {
    float sum = 0;
    for (const Lamp& lamp : lamps) {
        const Vec3 way = lamp.position - vertex.position;
        const float nearness = 1 - length(way) / lamp.reach;
        if (nearness > 0)
            sum += 1.9f * nearness * clamp01(0.55f + dot(vertex.normal, normalized(way)));
    }
    return clamp01(sum);
}

Vertex lit(Vertex vertex, std::span<const Lamp> lamps) {
    if (vertex.glow == 0) {
        const float amount = brightness(vertex, lamps);
        vertex.color = lerp(vertex.color, vertex.color * warmth, amount);
        vertex.glow = static_cast<std::uint8_t>(amount * 255);
    }
    return vertex;
}

/// The edge's length when it is too long for the light on it, else 0. Faces that share it agree, so no crack opens.
float coarseness(const Vertex& from, const Vertex& to, std::span<const Lamp> lamps) {
    // A quarter of the edge is allowed as slack: an edge of 8 counts for a lamp of reach 5 that is
    // less than 7 from its middle.
    const float span = distance(from.position, to.position);
    const Vec3 middle = (from.position + to.position) * 0.5f;
    const auto reaches = [&](const Lamp& lamp) { return distance(lamp.position, middle) < lamp.reach + span / 4; };
    return span > longestLitEdge && std::ranges::any_of(lamps, reaches) ? span : 0;
}

/// A sliver, such as the side of a pole or a rail, shows no gradient that would be worth more triangles.
bool isBroad(const Triangle& corners) {
    const Vec3 a = corners[1].position - corners[0].position, b = corners[2].position - corners[0].position;
    return length(cross(a, b)) > 0.4f * std::max(length(a), length(b));
}

void addDivided(Mesh& mesh, Triangle corners, std::span<const Lamp> lamps) {
    std::array<float, 3> edges{};
    for (std::size_t at = 0; at < 3; ++at)
        edges[at] = coarseness(corners[at], corners[(at + 1) % 3], lamps);
    const auto worst = std::ranges::max_element(edges);
    if (*worst == 0 || !isBroad(corners)) {
        for (const Vertex& corner : corners) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(lit(corner, lamps));
        }
        return;
    }
    // Brings the longest coarse edge to corners 0 and 1 without changing the winding.
    std::rotate(corners.begin(), corners.begin() + (worst - edges.begin()), corners.end());
    // The copy gives the new point the first corner's normal and colour; only the position is
    // averaged.
    Vertex middle = corners[0];
    middle.position = (corners[0].position + corners[1].position) * 0.5f;
    addDivided(mesh, {corners[0], middle, corners[2]}, lamps);
    addDivided(mesh, {middle, corners[1], corners[2]}, lamps);
}

} // namespace

MeshPtr withLamplight(MeshPtr mesh, std::span<const Lamp> lamps) {
    if (lamps.empty())
        return mesh;
    Mesh result;
    // The order is kept, so the old indices still hold, and addDivided appends behind these
    // vertices.
    for (const Vertex& vertex : mesh->vertices)
        result.vertices.push_back(lit(vertex, lamps));
    for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
        const auto indices = std::span{mesh->indices}.subspan(first, 3);
        const Triangle corners{mesh->vertices[indices[0]], mesh->vertices[indices[1]], mesh->vertices[indices[2]]};
        const auto isCoarse = [&](int at) { return coarseness(corners[at], corners[(at + 1) % 3], lamps) > 0; };
        if (isBroad(corners) && (isCoarse(0) || isCoarse(1) || isCoarse(2)))
            addDivided(result, corners, lamps);
        else
            result.indices.insert(result.indices.end(), indices.begin(), indices.end());
    }
    return std::make_shared<const Mesh>(std::move(result));
}

} // namespace dustmark::kit
