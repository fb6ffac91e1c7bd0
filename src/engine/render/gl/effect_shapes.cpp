/*
 * Turns lines and particle systems into world-space triangles for a given viewer. A line becomes
 * stations, and two neighbouring stations make a quad; a particle becomes a speck at its present
 * age, then either a copy of a mesh or a flat quad. The corners of quads run clockwise as the
 * viewer sees them, which is the winding that the painter takes for the front.
 */
#include "engine/render/gl/effect_shapes.h"

#include "engine/particles/particle_system.h"

namespace dustmark::gl {
namespace {

constexpr std::array quadCorners{0, 1, 2, 0, 2, 3};

void addQuad(std::vector<Vertex>& triangles, const std::array<Vertex, 4>& clockwise) {
    for (const int corner : quadCorners)
        triangles.push_back(clockwise[corner]);
}

/// A place on a line, and how far along it that is, from 0 to 1.
struct Station {
    Vec3 place;
    float share;
};

/// The line's points, and one more wherever its width curve has a corner.
std::vector<Station> stationsOf(const LineRenderer& line) {
    std::vector<Station> stations;
    float travelled = 0;
    for (const Vec3& point : line.points) {
        const Vec3 place = line.worldSpace ? point : line.object().pointToWorld(point);
        const float step = stations.empty() ? 0 : distance(stations.back().place, place);
        // Repeated points would give a quad without a direction, so they are dropped. This also
        // keeps `travelled` above 0 whenever two stations remain, as the division below needs.
        if (stations.empty() || step > 0)
            stations.push_back({place, travelled += step});
    }
    if (stations.size() < 2)
        return {};
    for (Station& station : stations)
        station.share /= travelled;
    for (const Curve::Key& key : line.widthCurve.keys()) {
        // The stations stay sorted by share, so a key finds its neighbours on both sides. With
        // stations at 0 and 1, a key at 0.25 adds one a quarter of the way along; keys on a
        // station or outside the line add none.
        const auto next = std::ranges::lower_bound(stations, key.time, {}, &Station::share);
        if (next == stations.begin() || next == stations.end() || next->share == key.time)
            continue;
        const Station& last = next[-1];
        stations.insert(next,
                        {lerp(last.place, next->place, inverseLerp(last.share, next->share, key.time)), key.time});
    }
    return stations;
}

/// A particle as it looks at its age, in world space.
struct Speck {
    Vec3 place, velocity, angles;
    float size;
    Color color;
};

std::vector<Speck> specksOf(const ParticleSystem& system) {
    const Mat4 toWorld = system.worldSpace ? Mat4{1.f} : system.object().toWorld();
    // Sizes have one scale for all directions, taken from the length of the x axis.
    const float scale = length(Vec3{toWorld[0]});
    std::vector<Speck> specks;
    specks.reserve(system.particles().size());
    for (const Particle& particle : system.particles()) {
        // With a lifetime of 2 and 0.5 remaining, the age is 0.75.
        const float age = 1 - inverseLerp(0, particle.startLifetime, particle.remainingLifetime);
        Color color = system.endColor ? lerp(particle.color, *system.endColor, age) : particle.color;
        color.a *= system.alphaOverLife.at(age);
        specks.push_back({transformPoint(toWorld, particle.position), glm::mat3{toWorld} * particle.velocity,
                          particle.angles, particle.size * system.sizeOverLife.at(age) * scale, color});
    }
    return specks;
}

Speck drawnNearer(Speck speck, float by, Vec3 eye) {
    // Distance and size shrink by the same share, so the speck looks as large as before. With `by`
    // at 2 and a distance of 8, both keep 0.75; at a distance of 3 the share would be a third, and
    // the floor of 0.5 holds it.
    const float share = by > 0 ? std::max(1 - by / distance(speck.place, eye), 0.5f) : 1;
    speck.place = lerp(eye, speck.place, share);
    speck.size *= share;
    return speck;
}

void addSolid(std::vector<Vertex>& triangles, const Speck& speck, const Mesh& mesh, Quat frame) {
    const glm::mat3 turn = glm::mat3_cast(frame * euler(speck.angles));
    for (const std::uint32_t index : mesh.indices) {
        Vertex& vertex = triangles.emplace_back(mesh.vertices[index]);
        vertex.position = speck.place + turn * vertex.position * speck.size;
        vertex.normal = turn * vertex.normal;
        vertex.color = vertex.color * speck.color;
    }
}

void addBillboard(std::vector<Vertex>& triangles, const Speck& speck, float stretch, const Object& viewer) {
    const Quat facing = viewer.rotation() * aroundAxis(speck.angles.z, axis::forward);
    Vec3 right = facing * axis::right * (speck.size / 2), up = facing * axis::up * (speck.size / 2);
    const Vec3 sight = normalized(speck.place - viewer.position());
    const Vec3 streak = projectOnPlane(speck.velocity, sight) * stretch;
    // There is no way to follow when the stretch is 0 or the speck flies straight along the sight;
    // the quad then keeps its turn about the view axis. Otherwise a size of 1 and a streak of 3
    // give a quad 4 long and 1 wide.
    if (const Vec3 way = normalized(streak); way != Vec3{}) {
        right = way * (speck.size / 2) + streak / 2.f;
        up = cross(sight, way) * (speck.size / 2);
    }
    const auto corner = [&](float x, float y) {
        return Vertex{speck.place + right * x + up * y, -sight, speck.color, Vec2{x, y} * 0.5f + 0.5f};
    };
    addQuad(triangles, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

} // namespace

std::vector<Vertex> shapeOf(const LineRenderer& line, const Object& viewer) {
    const std::vector<Station> stations = stationsOf(line);
    const auto edge = [&](std::size_t at, float side) {
        const auto [place, share] = stations[at];
        // Runs from the station before to the one after, or from or to the station itself at an
        // end. Both quads that meet here get the same two corners, so the ribbon has no gaps.
        const Vec3 way = stations[std::min(at + 1, stations.size() - 1)].place - stations[at ? at - 1 : 0].place;
        const Vec3 sight = normalized(place - viewer.position());
        const Vec3 across = normalized(cross(sight, normalized(way))) * (line.width * line.widthCurve.at(share) / 2);
        return Vertex{place + across * side, -sight, lerp(line.startColor, line.endColor, share),
                      Vec2{share, side * 0.5f + 0.5f}};
    };
    std::vector<Vertex> triangles;
    for (std::size_t at = 1; at < stations.size(); ++at)
        addQuad(triangles, {edge(at - 1, -1), edge(at - 1, 1), edge(at, 1), edge(at, -1)});
    return triangles;
}

std::vector<Vertex> shapeOf(const ParticleSystem& system, const Object& viewer) {
    std::vector<Speck> specks = specksOf(system);
    // Alpha blending depends on the order, so the farthest along the view come first. The queue
    // appends triangles as given, which keeps that order.
    if (system.material.blend == Blend::Alpha)
        std::ranges::stable_sort(specks, std::greater{},
                                 [sight = viewer.forward()](const Speck& speck) { return dot(speck.place, sight); });
    std::vector<Vertex> triangles;
    triangles.reserve(specks.size() * (system.mesh ? system.mesh->indices.size() : quadCorners.size()));
    for (const Speck& speck : specks) {
        if (system.mesh)
            addSolid(triangles, speck, *system.mesh, system.worldSpace ? Quat{} : system.object().rotation());
        else
            addBillboard(triangles, drawnNearer(speck, system.nearer, viewer.position()), system.stretch, viewer);
    }
    return triangles;
}

} // namespace dustmark::gl
