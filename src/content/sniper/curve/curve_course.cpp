/*
 * Adds to a level what a steered bullet needs: the hero with that bullet, a sphere around the play
 * area, beads and flags along a given way, and markers over the bandits. Beads and flags share one
 * path: corners are read from the level entry, rounded off and cut into even steps. finishCourse
 * has to run last, because it looks up the sphere that addCurveRig made and gathers the bandits
 * and static meshes that are in the scene by then.
 */
#include "content/sniper/curve/curve_course.h"

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/sniper/curve/bullet_templates.h"
#include "content/sniper/hero_rig.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/human.h"
#include "game/combat/rendering/runtime_static_batcher.h"
#include "game/combat/slowmo/bullet_coolider_trigger.h"
#include "game/combat/slowmo/living_marker.h"
#include "game/core/game_controller.h"

namespace dustmark::sniper {
namespace {

using namespace kit::palette;

constexpr float usualRange = 36;
constexpr float flagGap = 3;

// Stops the level's building if there are fewer than two points, since pointsAlong needs a first
// corner and at least one stretch. A point without "at" is refused as well.
std::vector<Vec3> readWay(Entry& entry) {
    std::vector<Vec3> way;
    entry.forEach("way", [&](Entry& point) { way.push_back(point.require<Vec3>("at")); });
    if (way.size() < 2)
        fail("\"way\" needs two points or more");
    return way;
}

/// Points `gap` apart on a smooth line from the first corner to the last.
std::vector<Vec3> pointsAlong(std::vector<Vec3> line, float gap) {
    // Each round cuts the corners: every stretch gives way to its points at a quarter and three
    // quarters, and both ends are kept. The count doubles each time, so 3 corners become 6, 12 and
    // then 24 points.
    for (int round = 0; round < 3; ++round) {
        std::vector<Vec3> cut{line.front()};
        for (std::size_t at = 1; at < line.size(); ++at)
            cut.insert(cut.end(), {lerp(line[at - 1], line[at], 0.25f), lerp(line[at - 1], line[at], 0.75f)});
        cut.push_back(line.back());
        line = std::move(cut);
    }
    std::vector<Vec3> points;
    // How far into the current stretch the next point lies. The rest is carried over, so steps
    // stay even across the joints: with a gap of 3 and stretches of 2, points fall at 0 in the
    // first, at 1 in the second and at 0 in the fourth. The gap must be above 0 or the inner loop
    // never ends. A stretch of no length is passed over before it could divide by zero.
    float next = 0;
    for (std::size_t at = 1; at < line.size(); ++at) {
        const float stretch = distance(line[at - 1], line[at]);
        for (; next < stretch; next += gap)
            points.push_back(lerp(line[at - 1], line[at], next / stretch));
        next -= stretch;
    }
    return points;
}

MeshPtr flagMesh(bool isRed) {
    // The mesh is cached by name, so each colour needs a name of its own.
    return kit::cachedMesh(isRed ? "Red pennant" : "Cream pennant", [isRed](kit::Model& m) {
        m.limb({}, {0, 1.5f, 0}, 0.035f, 0.022f, paleWood, 5);
        m.ball({0, 1.52f, 0}, 0.045f, brass, 5);
        const auto bright = m.glowing(0.3f);
        m.sheet({{0, 1.46f, 0}, {0.3f, 1.36f, 0.06f}, {0.3f, 1.18f, 0.06f}, {0, 1.1f, 0}}, isRed ? red : cream);
        m.sheet({{0.3f, 1.36f, 0.06f}, {0.62f, 1.24f, -0.03f}, {0.3f, 1.18f, 0.06f}}, isRed ? red : cream);
    });
}

/// It shows through walls, since most bandits of these levels hide behind one.
void addMarker(Human& bandit) {
    const bool isTarget = bandit.humanBanditType == Human::HumanBanditType::target;
    const MeshPtr pin = kit::cachedMesh(isTarget ? "Target marker" : "Bandit marker", [isTarget](kit::Model& m) {
        m.pen.variation = 0;
        // Without depth, each layer covers the one before.
        const auto layer = [&m](float size, Color color) {
            // Scales about a point 0.3 up, so the layers share a centre. The lower tip is at 0 for
            // size 1 and at 0.108 for size 0.64, which leaves the larger layers showing as rims.
            const auto scaled = m.at({0, 0.3f, 0}, {}, Vec3{size});
            m.face({{0, -0.3f, 0}, {-0.24f, 0.1f, 0}, {0, 0.28f, 0}, {0.24f, 0.1f, 0}}, color);
        };
        layer(1, coal);
        layer(0.85f, cream);
        layer(0.64f, isTarget ? rgb(0xFFB400) : rgb(0xF02A1C));
    });
    Object& marker = bandit.object().addChild("Marker", {0, 2.2f, 0});
    marker.add<MeshRenderer>(pin, Material{.lit = false, .fogged = false, .onTop = true}).castsShadow = false;
    marker.add<LivingMarker>();
}

void addBatcher(Object& scene, const Object& bounds) {
    Object& holder = scene.addChild("Batcher", bounds.position());
    const Vec3 size{2 * bounds.get<LimitBulletSphere>()._radius};
    auto& batcher = holder.add<RuntimeStaticBatcher>();
    batcher.boundsCollider = holder.add<Collider>(BoxShape{size});
    // The box only measures the region to merge. Left on, it would be a solid body around the
    // whole level.
    batcher.boundsCollider->setEnabled(false);
    // Three slices along z: a radius of 36 gives a cube of 72, in steps of 72 by 72 by 24.
    batcher.stepSize = size / Vec3{1, 1, 3};
    for (MeshRenderer* renderer : scene.child("Level_stuff").allInChildren<MeshRenderer>())
        if (renderer->isStatic)
            batcher.meshRenderers.emplace_back(renderer);
}

} // namespace

void addCurveRig(Stage& stage, Entry& entry) {
    stage.controller.gameType = GameTypes::SlowBullet;
    const HeroRig rig = addHeroRig(stage, entry);
    animateRifleman(rig);
    // Takes the mask of the finished main camera, so the bullet's cameras show the same layers.
    rig.aim.slowBulletModPref = curveBulletTemplate(rig.camera.cullingMask);

    // A bullet that is brought all the way round can hit him.
    rig.figure.root.tag = "Player";
    rig.figure.root.add<Collider>(CapsuleShape{0.4f, 1.7f}, Vec3{0, 0.85f, 0}).isTrigger = true;

    Object& bounds = stage.scene.addChild("LimitBulletSphere", entry.require<Vec3>("lookAt"));
    bounds.layer = layers::ForNotBULLET;
    bounds.add<Collider>(SphereShape{}).isTrigger = true;
    // The range is kept here and not in the collider's shape; addBatcher reads it from this field.
    bounds.add<LimitBulletSphere>()._radius = entry.get("range", usualRange);
}

void addHint(Stage& stage, Entry& entry) {
    kit::Model m;
    for (const Vec3& point : pointsAlong(readWay(entry), 1.1f))
        m.ball(point, 0.06f, rgb(0xFFFBE8), 8);
    // All the beads are one mesh on one object, so they can be hidden or removed together.
    stage.stuff.addChild("helper").add<MeshRenderer>(m.finish(), Material{.lit = false}).castsShadow = false;
}

void addFlags(Stage& stage, Entry& entry) {
    Object& row = stage.stuff.addChild("Flags");
    for (const Vec3& point : pointsAlong(readWay(entry), flagGap)) {
        // Read before the flag is added, so it counts 0, 1, 2 and the colours alternate, starting
        // with red.
        const int number = row.childCount();
        // The turn comes from the flag's own place, so it is the same at every load. A noise of 0
        // gives -20 degrees, 0.5 gives none and 1 gives 20.
        const Quat inTheWind = euler(0, 40 * noise(point.x, point.z) - 20, 0);
        row.addChild("Flag", point, inTheWind).add<MeshRenderer>(flagMesh(number % 2 == 0)).isStatic = true;
    }
}

void finishCourse(Object& scene) {
    for (Human* bandit : scene.child("Level_stuff/human").allInChildren<Human>())
        addMarker(*bandit);
    addBatcher(scene, scene.child("LimitBulletSphere"));
}

} // namespace dustmark::sniper
