/*
 * Assembles the fighters of the top-down levels and what goes with them: walking bodies, held
 * revolvers, the hero and his ragdoll, health bars, bullets and coins. outfitHero joins most of
 * the parts and hands the revolvers, muzzles and ragdoll template to TopDownHero. The others fill
 * a root or return the part that the caller goes on to set up. Layers are given to whole trees, so
 * the order of adding children and setting layers matters throughout.
 */
#include "content/topdown/fighters.h"

#include "content/kit/effects/effects.h"
#include "content/kit/figures/gunman_animator.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/widgets/skin.h"
#include "content/kit/widgets/widgets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/markers.h"
#include "game/topdown/tags.h"

#include <fmt/core.h>

namespace dustmark::topdown {

namespace {

// In canvas units. The bar is scaled by 1.3 / 200 = 0.0065, so 200 by 44 units become 1.3 by about
// 0.29 m.
constexpr Vec2 barSize{200, 44};
constexpr float barMetres = 1.3f, barHeight = 2.9f;
// Seen from so far up, guns and their flashes would be lost at their true size.
constexpr float revolverScale = 1.35f, flashScale = 1.3f;

MeshPtr ringMesh() {
    return kit::cachedMesh("Target ring", [](kit::Model& m) {
        m.pen.variation = 0;
        m.ring({}, 0.88f, 0.76f, 0.02f, kit::ink::red, 24);
        // Four arrowheads a quarter turn apart, with their tips pointing inwards. They are raised
        // a little so that they lie on the ring and not inside it.
        for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
            const auto turned = m.at({0, 0.02f, 0}, {0, yaw, 0});
            m.sheet({{-0.2f, 0, 1.08f}, {0.2f, 0, 1.08f}, {0, 0, 0.62f}}, rgb(0xA8180E));
        }
    });
}

void addTargetRing(Object& hero) {
    Object& holder = hero.addChild("Target ring");
    Object& body = holder.addChild("Ring", {0, 0.08f, 0});
    body.add<MeshRenderer>(ringMesh(), Material{.lit = false}).castsShadow = false;
    // The behaviour sits on the holder and the mesh on a child, so the marker can be handled apart
    // from the object that is switched on and off.
    holder.add<TargetMarkerBeh>().markerBody = body;
    holder.setLayerOfTree(layers::NotPhisiks);
    holder.setActive(false);
}

Object& addBarFill(Object& container, std::string name, Color color) {
    ui::Image& fill = kit::wash(container, std::move(name), color, kit::filling(9));
    // With the pivot at the left, a fill that is scaled down shrinks towards its left end.
    fill.rect().setPivot(kit::anchor::left);
    return fill.object();
}

/// A slug along z whose streak is a part of it, so that a hail of bullets takes few draws.
MeshPtr slugMesh(Color core, Color streak, float width) {
    const std::string name = fmt::format("Slug {} {} {} {}", core.r, core.g, core.b, width);
    return kit::cachedMesh(name, [=](kit::Model& m) {
        constexpr int steps = 6;
        constexpr float streakLength = 1.7f;
        m.pen.variation = 0;
        // The scale applies to the radii but not to the length. The streak is therefore 1.7 long
        // at any width, and the core below multiplies its own lengths by `width`.
        const auto alongZ = m.at({}, {90, 0, 0}, {width, 1, width});
        // Goes from the tail to the head in six pieces, each with one alpha. The first runs from a
        // point to a radius of 0.117 at alpha 0.125, the last ends at 0.7 and alpha 0.75, so the
        // streak fades out backwards.
        for (int step = steps; step > 0; --step) {
            const float rear = static_cast<float>(step) / steps, front = rear - 1.f / steps;
            m.lathe({}, {{0.7f * (1 - rear), -rear * streakLength}, {0.7f * (1 - front), -front * streakLength}},
                    streak.withAlpha(0.75f * (1 - front)), 5);
        }
        m.lathe({}, {{0, -5 * width}, {0.55f, -0.4f * width}, {0.42f, 0.4f * width}, {0, width}}, core, 6);
    });
}

MeshPtr coinMesh() {
    return kit::cachedMesh("Dropped coin", [](kit::Model& m) {
        const auto bright = m.glowing(0.55f);
        // The rim is 0.2 thick and the face 0.14, which leaves the face 0.03 deep on both sides.
        m.ring({}, 0.5f, 0.38f, 0.2f, rgb(0xE89A14), 10);
        m.cylinder({0, -0.07f, 0}, 0.4f, 0.14f, rgb(0xFFDD44), 10);
    });
}

} // namespace

Body& addWalkingBody(Object& root, const char* tag, int layer) {
    root.tag = tag;
    root.layer = layer;
    // The capsule's centre is at half its height, so the root's origin is at the feet.
    root.add<Collider>(CapsuleShape{0.42f, 1.9f}, Vec3{0, 0.95f, 0});
    auto& body = root.add<Body>();
    body.mass = 80;
    body.upright = true;
    return body;
}

// The weapon must have a child named "Tip". Its scale adds to that of the weapon: on a held
// revolver the flash comes to 1.35 * 1.3, about 1.76.
Object& addMuzzleFlash(Object& weapon) {
    Object& tip = weapon.child("Tip");
    tip.setLocalScale(flashScale);
    kit::effect(tip, kit::Effect::PistolFlash);
    return tip;
}

HeldRevolver holdRevolver(const kit::Figure& figure, kit::Bone hand) {
    Object& model = kit::hold(figure, kit::revolver(), hand);
    model.setLocalScale(revolverScale);
    model.get<MeshRenderer>().castsShadow = false; // it is lost in that of the arm
    return {model, addMuzzleFlash(model)};
}

// Builds a second figure with the same skin for the corpse, in place of the living one, which
// keeps its animator and kinematic body.
kit::HeroFigure buildHeroRagdoll(Object& root, int skin) {
    const kit::HeroFigure figure = kit::addHero(root, kit::RiflePlace::OnBack, skin);
    kit::addRagdoll(figure, "", layers::DeadEnemy);
    // Hands the limbs over to physics, so the figure drops as soon as it exists. Inactive ones are
    // included, or they would stay fixed.
    for (Body* limb : root.allInChildren<Body>(Inactive::Include))
        limb->kinematic = false;
    return figure;
}

kit::HeroFigure outfitHero(TopDownHero& hero, int skin) {
    Object& root = hero.object();
    const kit::HeroFigure figure = kit::addHero(root, kit::RiflePlace::OnBack, skin);
    const HeldRevolver left = holdRevolver(figure, kit::Bone::LeftHand);
    const HeldRevolver right = holdRevolver(figure, kit::Bone::RightHand);
    // Comes after the revolvers, so that they get the hero's layer too, and before the target
    // ring, which sets a layer of its own that this call would overwrite.
    root.setLayerOfTree(layers::HeroShooter);
    // Kinematic, so collisions and gravity do not move him and his position is left to the code.
    addWalkingBody(root, tags::Hero, layers::HeroShooter).kinematic = true;
    addTargetRing(root);
    root.add<Animator>().graph = kit::gunmanGraph();

    hero._revolverLeft = left.model;
    hero._revolverRight = right.model;
    hero.shootingParts.shootPointLeft = left.shootPoint;
    hero.shootingParts.shootPointRight = right.shootPoint;
    // The template runs later, when this function has returned, so the skin is captured by value.
    hero.shootingParts.heroRagdollPrefab = {"Hero ragdoll", [skin](Object& corpse) { buildHeroRagdoll(corpse, skin); }};
    hero.runAndShoot = true;
    return figure;
}

HealthBarGr& buildHealthBar(Object& root) {
    kit::put(root, kit::sized(barSize.x, barSize.y));
    root.add<ui::Canvas>(ui::Canvas::Space::World).onTop = true;
    root.setLocalScale(barMetres / barSize.x);
    root.setLocalPosition(axis::up * barHeight);

    Object& container = kit::node(root, "Container");
    kit::wash(container, "Frame", kit::ink::dark);
    auto& bar = root.add<HealthBarGr>();
    // Orange goes in before red and so lies beneath it: it shows where the red fill is the shorter
    // of the two.
    bar._orange = addBarFill(container, "Orange", rgb(0xFFB53B));
    bar._red = addBarFill(container, "Red", kit::ink::red);
    root.setLayerOfTree(layers::NotPhisiks);
    return bar;
}

void buildBullet(Object& root, Color color, float width, std::optional<Color> core) {
    root.tag = tags::Bullet;
    // Without a core colour, the bullet's own is taken 60% of the way to white: a channel of 0.5
    // becomes 0.8.
    const MeshPtr slug = slugMesh(core.value_or(lerp(color, colors::white, 0.6f)), color, width);
    root.add<MeshRenderer>(slug, Material{.blend = Blend::Alpha, .lit = false}).castsShadow = false;
    // A trigger reports what it touches without pushing it. Its radius stays 0.1 whatever the
    // width of the slug.
    root.add<Collider>(SphereShape{0.1f}).isTrigger = true;
    root.add<Body>().kinematic = true;

    Object& glow = root.addChild("Glow");
    // The square has no colour of its own. That comes from the material, so bullets of all colours
    // can share this mesh.
    const MeshPtr square = kit::cachedMesh("Bullet glow", [](kit::Model& m) { m.picture({}, Vec2{1}); });
    const Material shining{.color = color, .texture = loadPicture("effects/glow"), .blend = Blend::Alpha, .lit = false};
    glow.add<MeshRenderer>(square, shining).castsShadow = false;
    glow.setLocalScale(width * 5);
    // The glow is a flat picture and would vanish when seen from its edge, so it keeps turning to
    // the camera.
    glow.add<CameraFacingBeh>();
    // Comes last so that the glow is included.
    root.setLayerOfTree(layers::NotPhisiks);
}

Template coins() {
    return {"Coins", [](Object& root) {
                auto& system = root.add<ParticleSystem>();
                // Stays still when the object is enabled, so coins appear only when the system is
                // told to play.
                system.playOnEnable = false;
                system.mesh = coinMesh();
                system.material = {};
                system.size = 0.5f;
                system.spin = {200, 500};
                system.gravity = 1.6f;
                system.drag = 0.8f;
            }};
}

} // namespace dustmark::topdown
