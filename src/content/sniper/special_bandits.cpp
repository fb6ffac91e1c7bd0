/*
 * Builds the enemies with habits of their own, and the grenade that one of them throws. Three of
 * the four are set up through addSpecial, after which the level entry fills more fields of their
 * Human_v2; the shield bearer is a plain Human. outfit dresses and arms the figure, and the
 * grenadier and the sniper afterwards swap its animation graph for one whose clips carry events.
 * Those events call back into the component, which ties the throw or the shot to the movement. The
 * event names in a graph and in its builder must agree.
 */
#include "content/sniper/special_bandits.h"

#include "content/kit/effects/effects.h"
#include "content/kit/effects/layers.h"
#include "content/kit/modelling/model.h"
#include "content/sniper/bandit_animator.h"
#include "content/sniper/bandits.h"
#include "game/combat/human_v2.h"
#include "game/combat/indicators/floating_markers.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/combat/traps/twist_object.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"

namespace dustmark::sniper {
namespace {

namespace clips = kit::clips;
using kit::Grip;
using Special = Human_v2::TypeNewEnemyEnum;
using GraphPtr = std::shared_ptr<const AnimatorGraph>;

constexpr int scopedRifle = 9;

Human_v2& addSpecial(Stage& stage, Entry& entry, std::string name, Special kind) {
    auto& human = stage.place(entry, stage.figures, std::move(name)).add<Human_v2>();
    human.TypeNewEnemy = kind;
    human.TypeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::standart_v1;
    human._randomMesh = kind == Special::old_v2;
    entry.read("delay", human.waitForStart);
    if (entry.has("after"))
        human.deadHumanWait = stage.figure(entry.require<std::string>("after"));
    return human;
}

// ---- The grenadier

GraphPtr grenadierGraph() {
    static const GraphPtr shared = [] {
        Clip toss = clips::throwOverarm();
        // Two events split the toss: ThrowGrenade comes at the moment of release,
        // ShowGrenadeConteyner when the arm is done.
        toss.event(clips::throwMoment, "ThrowGrenade").event(toss.length, "ShowGrenadeConteyner");

        AnimatorGraph graph = makeBanditGraph(Grip::Revolver);
        AnimatorGraph::Layer& layer = graph.layers.front();
        // The state keeps its name and only its clip changes, so what leads to "shot" in the
        // bandit graph still works. That graph must have this state in its first layer.
        std::ranges::find(layer.states, "shot", &AnimatorGraph::State::name)->clip = share(std::move(toss));
        layer.states.push_back({"ready", share(clips::readyToThrow())});
        using Transition = AnimatorGraph::Transition;
        layer.transitions.insert(layer.transitions.begin(),
                                 {Transition{.to = "ready", .trigger = "readyGrenade", .fade = 0.25f},
                                  Transition{.from = "shot", .to = "wait", .atEnd = true}});
        return std::make_shared<const AnimatorGraph>(std::move(graph));
    }();
    return shared;
}

/// A burning bundle, large enough to be made out from the hero's place.
Object& addDynamite(Object& parent, std::string name, float size) {
    Object& bundle = parent.addChild(std::move(name));
    Object& sticks = bundle.addChild("Sticks");
    sticks.setLocalScale(size);
    kit::buildWeapon(sticks, kit::dynamite());
    // The sticks alone are scaled, so the fuse's place has to be multiplied by hand: at size 1.5
    // the sparks sit at 1.5 times the tip.
    kit::addEffect(bundle, "Fuse", kit::Effect::FuseSparks, kit::dynamite().tip * size);
    return bundle;
}

/// The hand's bundle is the figure's weapon: it is dropped and cleared away like a gun.
void armGrenadier(const kit::Figure& figure, Human_v2& human) {
    // outfit was asked for an empty hand, so what a gun would bring is made here: layer, collider,
    // body and muzzle effect.
    Object& hold = figure.bone(kit::Bone::RightHand).addChild("Dynamite");
    hold.layer = layers::ForNotBULLET;
    hold.add<Collider>(BoxShape{{0.2f, 0.4f, 0.2f}});
    hold.add<Body>().kinematic = true;
    human.effectShot = kit::addEffect(hold, "Flash", kit::Effect::PistolFlash);
    human.GrenadeConteyner = addDynamite(hold, "Bundle", 1.5f);
    // Hangs on the root and not on the hand, so it stays in place while the arm swings.
    figure.root.addChild("Grenade_start", {0.36f, 1.7f, 0.5f});
}

GrenadeWaitBar& addFuseBar(Object& figure) {
    const auto strip = [](Object& object, Vec2 size, Color color) {
        const MeshPtr square = kit::cachedMesh("Fuse bar", [](kit::Model& m) { m.picture({}, Vec2{1.f}); });
        object.add<MeshRenderer>(square, Material{.color = color, .lit = false, .fogged = false}).castsShadow = false;
        object.setLocalScale({size, 1});
    };
    Object& bar = figure.addChild("FuseBar", {0, kit::figureHeight + 1.3f, 0});
    strip(bar, {1.2f, 0.18f}, kit::palette::flame);
    // The frame is a child, so its size multiplies the bar's: 1.2 * 1.07 = 1.284 wide and 0.18 *
    // 1.5 = 0.27 high, which leaves a rim of 0.04 to 0.05 all round.
    strip(bar.addChild("Frame", {0, 0, 0.02f}), {1.07f, 1.5f}, kit::palette::coal);
    return bar.add<GrenadeWaitBar>();
}

Object& addLandingPoints(const Stage& stage) {
    const Object& hero = *stage.controller.hero;
    Object& holder = stage.stuff.child("points").addChild("landing", hero.position(), hero.rotation());
    for (const float x : {-0.3f, 0.4f, 1.f})
        holder.addChild("point", {x, 0.4f, 1.8f});
    return holder;
}

void buildGrenade(Object& root) {
    root.tag = "grenate";
    root.layer = layers::Human;
    // Generous, since it is small and on the move.
    root.add<Collider>(SphereShape{0.5f}).isTrigger = true;

    auto& grenade = root.add<GrenadeLogic>();
    Object& visual = root.addChild("Visual");
    auto& tumble = addDynamite(visual, "Bundle", 2.2f).add<TwistObject>();
    tumble.axis = TwistObject::Axis::z;
    tumble._speedRotation = 8;
    // Fixed to the visual and not to the bundle, so the smoke does not spin with it.
    kit::addEffect(visual, "Smoke", kit::Effect::SmokeTrail).object().setLocalScale(0.4f);
    grenade._visual = visual;

    Object& blast = root.addChild("Blast");
    // At its own size the explosion has a radius of 3, so this one looks 1.2 wide in radius.
    blast.setLocalScale(0.4f);
    grenade._effect = kit::addEffect(blast, "effect", kit::Effect::Explosion);
    grenade._effect->duration = 2;
}

// ---- The sniper

GraphPtr sniperGraph() {
    static const GraphPtr shared = [] {
        AnimatorGraph::Layer layer{{{"Idle"}}};
        // Adds a stance and its shot as a pair. From "Idle" the integer "idleType" picks the
        // stance, 1 for up and 2 for down. "canShot" then starts the shot, which falls back to the
        // stance at its end and starts again while the flag is still set. No transition leads back
        // to "Idle" or from one stance to the other.
        const auto addStance = [&](const std::string& name, kit::Stance stance, int idleType) {
            Clip shot = clips::shot(Grip::Rifle, stance);
            shot.event(clips::shotMoment, "sniperShotEffect").event(shot.length, "sniperShotEnd");
            const std::string firing = name + "_shot";
            layer.states.push_back({name, share(clips::aim(Grip::Rifle, stance))});
            layer.states.push_back({firing, share(std::move(shot))});
            layer.transitions.push_back(
                {.from = "Idle", .to = name, .fade = 0, .whenInteger = "idleType", .equals = idleType});
            layer.transitions.push_back({.from = name, .to = firing, .whenTrue = "canShot"});
            layer.transitions.push_back({.from = firing, .to = name, .atEnd = true});
        };
        addStance("up", kit::Stance::Standing, 1);
        addStance("down", kit::Stance::Kneeling, 2);
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
    }();
    return shared;
}

// Works on the gun that outfit put in his hand: the mesh is swapped, and the muzzle moves to the
// new tip, or the flash would appear where the old barrel ended.
void giveScopedRifle(Human_v2& human) {
    const kit::Weapon rifle = kit::rifle(scopedRifle);
    Object& muzzle = human.effectShot->object();
    Object& gun = *muzzle.parent();
    muzzle.setLocalPosition(rifle.tip);
    gun.get<MeshRenderer>().mesh = rifle.mesh;

    kit::effects::Layers layers{gun.addChild("Glint", {0, 0.2f, 0.35f})};
    ParticleSystem& glint = layers.sprites("sparkle", {.lifetime = 0.7f, .size = 0.8f, .color = rgb(0xFFF3C4)});
    kit::effects::stream(glint, 1.4f).nearer = 1;
    glint.spin = 90;
    human.scopeEffect = glint;
}

} // namespace

Object& addGunman(Stage& stage, Entry& entry) {
    Human_v2& human = addSpecial(stage, entry, "Gunman", Special::old_v2);
    human.shotWait = 0.6f;
    entry.read("loop", human.Loop);
    // "plain" is the reverse of the field, so a gunman without the key gets the new logic.
    human.NewLogicEnemy = !entry.get("plain", false);
    return outfit(stage, entry, human, kit::looks::bandit(0), readGrip(entry)).root;
}

Object& addGrenadier(Stage& stage, Entry& entry) {
    Human_v2& human = addSpecial(stage, entry, "Grenadier", Special::grenade);
    entry.read("fuse", human.WaitAttackTime);
    entry.read("throwWait", human.WaitAfterAttackTime);
    entry.read("arc", human.HeightFly);
    entry.read("throwSpeed", human.SpeedFly);
    human.PointForTargetGrenade = addLandingPoints(stage);

    const kit::Figure figure = outfit(stage, entry, human, kit::looks::grenadier(), Grip::Empty);
    armGrenadier(figure, human);
    human.WaitBarAttackObject = addFuseBar(figure.root);
    auto& animator = figure.root.get<Animator>();
    animator.graph = grenadierGraph();
    animator.on("ThrowGrenade").bind(human, &Human_v2::ThrowGrenade);
    animator.on("ShowGrenadeConteyner").bind(human, &Human_v2::ShowGrenadeConteyner);
    return figure.root;
}

Object& addEnemySniper(Stage& stage, Entry& entry) {
    // His graph has stances and shots but no walk, so a route is refused before anything is
    // placed.
    if (entry.has("walk") || entry.has("run"))
        fail("a sniper stays where he is");
    Human_v2& human = addSpecial(stage, entry, "Sniper", Special::sniper);
    human.upType = !entry.get("kneels", false);
    // Time enough for one careful shot.
    human.firstShot = entry.get("firstShot", 2.f);
    entry.read("nextShot", human.nextShot);
    entry.read("coverShot", human.coverShot);

    Object& root = outfit(stage, entry, human, kit::looks::enemySniper(), Grip::Rifle).root;
    giveScopedRifle(human);
    auto& animator = root.get<Animator>();
    animator.graph = sniperGraph();
    animator.on("sniperShotEffect").bind(human, &Human_v2::sniperShotEffect);
    animator.on("sniperShotEnd").bind(human, &Human_v2::sniperShotEnd);
    return root;
}

Object& addShieldBearer(Stage& stage, Entry& entry) {
    auto& human = stage.place(entry, stage.figures, "ShieldBearer").add<Human>();
    human.DefenseEnable = true;
    human.shotWait = 1.3f;
    human.speedWhenGoToShot = 2;
    // Any weaker, and the bullet that takes his shield would kill him too.
    human.TypeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::miniBoss;
    human.RandomizerHPSystem = Human::RandomizerHPSystemEnum::byHand;

    const kit::Figure figure = outfit(stage, entry, human, kit::looks::shieldBearer(), Grip::Shield);
    Object& shield = kit::hold(figure, kit::shield(), kit::Bone::LeftHand);
    kit::makeDroppable(shield, 40);
    // Set after makeDroppable, so that nothing done there can overwrite tag and layer.
    shield.tag = "human";
    shield.layer = layers::Human;
    return figure.root;
}

void registerGrenade() {
    // The path is the key that the template is loaded by, so both sides must spell it alike. The
    // function is only stored here and builds nothing yet.
    registerTemplate("prebaf/Projectiles/Granade", buildGrenade);
}

} // namespace dustmark::sniper
