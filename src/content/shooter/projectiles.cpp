/*
 * Describes the things that fly in a shooter fight as templates: a name with a function that
 * builds the object on demand. The function adds the visible model first and then the game
 * component that drives it, handing that component the parts it needs, such as rings, texts or
 * further templates. Templates nested in a component, like the critical text and the blast, are
 * built separately from the projectile that carries them.
 */
#include "content/kit/effects/effects.h"
#include "content/kit/figures/figure.h"
#include "content/kit/modelling/model.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "content/shooter/parts.h"
#include "content/topdown/fighters.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/shooter/bullets.h"
#include "game/shooter/thrown.h"
#include "game/topdown/floating_widgets.h"

namespace dustmark::shooter {

namespace {

/// The radius of the kit's explosion.
constexpr float explosionRadius = 3;

void buildCriticalText(Object& root) {
    Object& canvas = kit::worldCanvas(root, "Canvas", {300, 110}, 2.1f);
    canvas.get<ui::Canvas>().onTop = true;
    auto& text = root.add<HitText>();
    text.canvasGroup = canvas.add<ui::Group>();
    text.hitValue = kit::readout(canvas, "Text", "", kit::TextStyle::Title, kit::filling());
    text.hitValue->color = kit::ink::gold;
    text.upValue = 1.5f;

    auto& player = root.add<ClipPlayer>();
    // The clip moves nothing itself. Its one event, at time 0, starts the flight as soon as the
    // object is enabled, so whoever spawns the text need not call it.
    player.clips = {share(Clip{.name = "Appear", .length = 0.1f}.event(0, "Fly"))};
    player.playOnEnable = true;
    player.on("Fly").bind(text, &HitText::HitTextFly, kit::translated("CRIT!"));
}

// Sets up the look of a ring but gives it no points.
LineRenderer& addRing(Object& bomb, std::string name, Color color, float width) {
    auto& ring = bomb.addChild(std::move(name)).add<LineRenderer>();
    // Points are taken relative to the bomb, so the ring travels with it.
    ring.worldSpace = false;
    ring.width = width;
    ring.startColor = ring.endColor = color;
    return ring;
}

} // namespace

Template heroBullet() {
    return {"Hero bullet", [](Object& root) {
                topdown::buildBullet(root, rgb(0xFFC93C), 0.14f);
                root.add<HeroBullet>().critTextPrefab = {"Critical", buildCriticalText};
            }};
}

Template enemyBullet() {
    return {"Enemy bullet", [](Object& root) {
                // A pale slug would be lost on sand and snow.
                topdown::buildBullet(root, rgb(0xFF4A12), 0.26f, rgb(0xD0140A));
                root.add<EnemyBullet>();
            }};
}

Template dynamite(float blastRadius) {
    // The radius is captured by value, as the template outlives this call; the nested blast
    // template copies it again for the same reason.
    return {"Dynamite", [blastRadius](Object& root) {
                Object& stick = root.addChild("Stick");
                kit::buildWeapon(stick, kit::dynamite());
                // Scaling the child instead of `root` keeps the rings, which are its siblings, at
                // their true radius.
                stick.setLocalScale(1.7f);
                kit::effect(stick.child("Tip"), kit::Effect::FuseSparks);

                auto& bomb = root.add<EnemyBomb>();
                // Equal radii make the blast area a circle.
                bomb.xradius = bomb.yradius = blastRadius;
                bomb.line = addRing(root, "Ring", rgb(0xE8261A, 0.9f), 0.13f);
                bomb.line->object().add<BombUI>();
                bomb.lineTimer = addRing(root, "Timer ring", rgb(0xFF7A1A, 0.8f), 0.1f);
                bomb.explosionVFX = {"Blast", [blastRadius](Object& blast) {
                                         // The effect is drawn for a radius of 3, so a blast
                                         // radius of 4.5 gives a scale of 1.5 and the picture
                                         // matches the area.
                                         blast.setLocalScale(blastRadius / explosionRadius);
                                         kit::oneShotEffect(blast, kit::Effect::Explosion);
                                     }};
                // Comes last so that the stick and both rings already exist and get the layer too.
                root.setLayerOfTree(layers::NotPhisiks);
            }};
}

Template stone() {
    return {"Stone", [](Object& root) {
                Object& model = root.addChild("Model");
                model.add<MeshRenderer>(kit::cachedMesh("Thrown stone", [](kit::Model& m) {
                    m.rock({}, {0.3f, 0.24f, 0.28f}, kit::palette::darkStone);
                }));
                auto& trigger = model.add<Collider>(SphereShape{0.35f});
                trigger.isTrigger = true;
                // A stone starts out unable to touch anything; its collider has to be switched on
                // before it can hit.
                trigger.setEnabled(false);
                // Kinematic, so forces and gravity leave the stone alone and code has to move it.
                root.add<Body>().kinematic = true;
                root.add<EnemyStone>();
                root.setLayerOfTree(layers::NotPhisiks);
            }};
}

} // namespace dustmark::shooter
