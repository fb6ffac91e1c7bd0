#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

constexpr float railGauge = 1.4f;

void rails(Site& site, Model& m) {
    const float run = site.size({0, 0, 12}).z;
    spread(0.2f, run - 0.2f, 0.95f, [&](float z) {
        m.block({0, 0, z}, {2.1f, 0.08f, 0.3f}, weathered(m, darkWood, 0.15f));
    });
    m.mirrored([&] { m.block({railGauge / 2, 0.08f, run / 2}, {0.1f, 0.11f, run}, steel); });
}

/// A railway bridge on timber bents.
void trestle(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 5, 18});
    const float top = size.x / 2 - 0.3f, foot = top + size.y * 0.16f;
    float last = -1;
    spread(0.3f, size.z - 0.3f, 3.6f, [&](float z) {
        m.mirrored([&] {
            m.beam({foot, 0, z}, {top, size.y - 0.2f, z}, {0.28f, 0.28f}, darkWood);
            m.beam({foot, 0.4f, z}, {-top, size.y - 0.6f, z}, {0.1f, 0.16f}, wood);
            if (last < 0)
                return;
            const float middle = (top + foot) / 2;
            m.beam({middle, size.y / 2, last}, {middle, size.y / 2, z}, {0.12f, 0.2f}, wood);
            m.beam({middle, size.y / 2, last}, {top, size.y - 0.3f, z}, {0.1f, 0.16f}, wood);
            m.beam({middle, size.y / 2, z}, {top, size.y - 0.3f, last}, {0.1f, 0.16f}, wood);
        });
        last = z;
    });
    site.spot("deck", {0, size.y, size.z / 2});
    m.mirrored([&] { m.block({railGauge / 2, size.y, size.z / 2}, {0.1f, 0.1f, size.z}, steel); });
    const auto across = m.at({0, 0, size.z / 2}, {0, 90, 0});
    deck(site, {0, size.y, 0}, {size.z, size.x}, wood);
}

void mine(Site& site, Model& m) {
    const Vec3 size = site.size({10, 6, 7});
    site.add({.kind = "cliff", .size = size, .id = "mine"});
    const auto mouth = m.at({0, 0, -size.z / 2 - 0.7f});
    m.block({0, 0, 0.6f}, {3, 3.1f, 1.4f}, coal);
    m.mirrored([&] {
        m.beam({1.75f, 0, 0}, {1.55f, 3.2f, 0}, {0.4f, 0.4f}, wood);
        m.beam({1.6f, 2.3f, -0.1f}, {0.8f, 3.1f, -0.1f}, {0.18f, 0.18f}, darkWood);
        m.rock({2.3f, 0.7f, 0.6f}, {0.8f, 2, 1}, site.climate.rock);
    });
    m.box({0, 3.25f, 0.5f}, {4.4f, 0.42f, 1.6f}, wood);
    signboard(m, {0, 3.95f, -0.2f}, {3.6f, 0.9f}, site.sign("GOLD MINE"), paleWood, darkLeather);
    lantern(site, {1.2f, 2.3f, -0.35f});
    site.solid({0, 0, 0.5f}, {4, 3.4f, 1.2f});
}

/// The winding tower over a shaft.
void headframe(Site& site, Model& m) {
    const float height = site.size({0, 6, 0}).y;
    trestleLegs(m, 2, 1.3f, height, 2, darkWood);
    deck(site, {0, height + 0.1f, -0.4f}, {3.6f, 4}, wood);
    m.mirrored([&] {
        m.beam({1.2f, height, 0.8f}, {0, height + 2.2f, 0.8f}, {0.18f, 0.18f}, darkWood);
        m.beam({1.3f, height, 1.3f}, {1.6f, 0, 5}, {0.22f, 0.22f}, darkWood);
    });
    m.rod({1.1f, 1.6f, 0.5f}, {1.1f, height + 2.2f, 0.5f}, 0.03f, coal, 3);
    m.lathe({1.1f, 0.9f, 0.5f}, {{0.35f, 0}, {0.48f, 0.7f}}, rust);
    const MeshPtr sheave = cachedMesh("Sheave", [](Model& w) {
        const auto flatOn = w.at({}, {0, 90, 0});
        wheel(w, {}, 1.15f, rust);
    });
    site.rotor({0, height + 2.2f, 0.55f}, sheave, 6);
    site.spot("deck", {0, height + 0.1f, -1.4f});
}

/// A bare platform on legs.
void scaffold(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 3.2f, 3.4f});
    {
        const auto stretched = m.at({}, {}, {size.x / 3.4f, 1, size.z / 3.4f});
        trestleLegs(m, 1.55f, 1.5f, size.y - 0.1f, std::max(1, roundToInt(size.y / 3)), darkWood);
    }
    deck(site, {0, size.y, 0}, {size.x, size.z}, site.color(paleWood));
    ladder(m, {size.x / 4, 0, -size.z / 2 - 0.6f}, {size.x / 4, size.y + 0.2f, -size.z / 2 - 0.05f});
    site.spot("deck", {0, size.y, 0});
}

void oreHeap(Model& m, Vec3 base, float radius) {
    m.rock(base, {radius, radius * 0.6f, radius}, darkStone, 0.15f);
    for (int lump = 0; lump < 6; ++lump) {
        const Vec2 place = m.random.insideCircle() * 0.7f;
        m.rock(base + Vec3{place.x, 0.55f - dot(place, place) * 0.5f, place.y} * radius, Vec3{radius * 0.2f},
               lump % 2 ? gold : stone);
    }
}

void oreCart(Site& site, Model& m) {
    m.taperedBox({0, 0.42f, 0}, {1, 1.3f}, {1.3f, 1.7f}, 0.75f, site.color(rust));
    m.box({0, 1.15f, 0}, {1.4f, 0.1f, 1.8f}, iron);
    oreHeap(m, {0, 1.15f, 0}, 0.62f);
    for (const float z : {-0.45f, 0.45f})
        m.mirrored([&] { m.rod({0.55f, 0.4f, z}, {railGauge / 2, 0.4f, z}, 0.25f, iron, 8); });
    site.solid({}, {1.3f, 1.2f, 1.7f});
}

constexpr PieceKind kinds[] = {
    {"rails", rails, true},
    {"trestle", trestle, true},
    {"mine", mine},
    {"headframe", headframe},
    {"scaffold", scaffold},
    {"oreCart", oreCart},
    {"ore", [](Site&, Model& m) { oreHeap(m, {}, 1.1f); }},
};

} // namespace

std::span<const PieceKind> minePieces() {
    return kinds;
}

} // namespace dustmark::kit
