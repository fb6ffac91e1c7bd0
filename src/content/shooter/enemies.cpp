/*
 * Turns one JSON entry of a level into a complete enemy. The entry is laid over the defaults of
 * its kind and read into EnemySettings, which then decide the look, the weapon and the animation
 * graph. The Enemy component works through its animator: the graph plays the clips, and events
 * placed in them call back into the Enemy at the moment of the shot and at its end. Graphs are
 * shared by all enemies that fight in the same way.
 */
#include "content/kit/figures/clips.h"
#include "content/kit/scenery/scenery.h"
#include "content/kit/widgets/widgets.h"
#include "content/shooter/parts.h"
#include "content/topdown/fighters.h"
#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/physics/body.h"
#include "game/core/layers.h"
#include "game/shooter/enemy.h"
#include "game/topdown/tags.h"

#include <nlohmann/json.hpp>

namespace dustmark::shooter {

using namespace kit;
using EnemyTypes = EnemySettings::EnemyTypes;
using ShotTypes = EnemySettings::ShotTypes;

namespace {

using GraphPtr = std::shared_ptr<const AnimatorGraph>;

/// Just before the clip's end, so that the event is not lost to the change of state.
Clip& atEnd(Clip& clip, std::string event) {
    // Changes the clip that was passed in and returns the same one, so calls can be chained or the
    // result ignored. A clip 0.8 s long gets its event at 0.75.
    return clip.event(clip.length - 0.05f, std::move(event));
}

// All attackers share these four states; only the clips differ. "Move" blends from idle through
// walk to run by the "Speed" parameter.
GraphPtr makeGraph(Grip grip, Clip ready, Clip attack) {
    const ClipPtr idle = share(clips::idle(grip));
    AnimatorGraph::Layer layer{.states = {{"Idle", idle},
                                          {.name = "Move",
                                           .clip = idle,
                                           .blendParameter = "Speed",
                                           .blendClips = {share(clips::walk(grip)), share(clips::run(grip))}},
                                          {"Aim", share(std::move(ready))},
                                          {"Fire", share(std::move(attack))}},
                               .transitions = {{.to = "Fire", .trigger = "Fire", .fade = 0.06f}}};
    // The rules repeat these triggers, which must not restart a state.
    for (const AnimatorGraph::State& from : layer.states)
        for (const char* to : {"Idle", "Move", "Aim"})
            if (from.name != to)
                layer.transitions.push_back({.from = from.name, .to = to, .trigger = to});
    // Without a trigger, a finished shot falls back to aiming.
    layer.transitions.push_back({.from = "Fire", .to = "Aim", .atEnd = true});
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
}

GraphPtr gunGraph(Grip grip) {
    Clip shot = clips::shot(grip);
    return makeGraph(grip, clips::aim(grip), atEnd(shot.event(clips::shotMoment, "effectShotPlay"), "shotEnd"));
}

GraphPtr throwerGraph() {
    Clip toss = clips::throwOverarm();
    return makeGraph(Grip::Empty, clips::readyToThrow(),
                     atEnd(toss.event(clips::throwMoment, "effectShotPlay"), "shotEnd"));
}

// The strike reports "ExtractEndAnim", then "shotEnd" comes 0.05 s before the end and "AxeHitEnd"
// 0.03 s before it, so the two always arrive in that order. Aiming is the plain idle pose with the
// tool.
GraphPtr axeGraph() {
    Clip blow = clips::mine();
    atEnd(blow.event(clips::strikeMoment, "ExtractEndAnim"), "shotEnd");
    return makeGraph(Grip::Tool, clips::idle(Grip::Tool), blow.event(blow.length - 0.03f, "AxeHitEnd"));
}

GraphPtr graphFor(EnemyTypes type) {
    // The first call builds all four graphs, whatever the type; later calls only hand out
    // pointers.
    static const GraphPtr pistol = gunGraph(Grip::Revolver), rifle = gunGraph(Grip::Rifle);
    static const GraphPtr thrower = throwerGraph(), axe = axeGraph();
    switch (type) {
    case EnemyTypes::Pistol: return pistol;
    case EnemyTypes::Rifle: return rifle;
    case EnemyTypes::Axe: return axe;
    case EnemyTypes::Bomber:
    case EnemyTypes::Stone: break;
    }
    return thrower;
}

/// Each way of attacking has a hat and colours of its own, so that it is known from afar.
Look lookFor(const EnemySettings& settings) {
    switch (settings.enemyType) {
    case EnemyTypes::Bomber: return looks::grenadier();
    case EnemyTypes::Axe: return looks::shieldBearer();
    case EnemyTypes::Stone: return looks::bandit(4);
    case EnemyTypes::Pistol:
    case EnemyTypes::Rifle: break;
    }
    switch (settings.shotType) {
    case ShotTypes::ThreeFanned: return looks::bandit(1);
    case ShotTypes::ThreeInARow: return looks::bandit(2);
    case ShotTypes::SingleSniper: return looks::enemySniper();
    case ShotTypes::Single: break;
    }
    return looks::bandit(0);
}

void addAimLine(Object& root) {
    Object& holder = root.addChild("AimLine", {0, 1.2f, 0}, euler(0, -90, 0));
    holder.layer = layers::NotPhisiks;
    auto& line = holder.add<LineRenderer>();
    // The points are relative to the holder, so the line turns with the enemy.
    line.worldSpace = false;
    line.startColor = rgb(0xFF2A1A, 0.9f);
    line.endColor = rgb(0xFF2A1A, 0.7f);
}

void arm(Enemy& enemy, const Figure& figure) {
    Enemy::EnemyParts& parts = enemy.enemyParts;
    switch (enemy.enemyType) {
    case EnemyTypes::Pistol:
        parts.shootPoint = topdown::holdRevolver(figure, Bone::RightHand).shootPoint;
        parts.bulletPrefab = enemyBullet();
        break;
    case EnemyTypes::Rifle:
        parts.shootPoint = topdown::addMuzzleFlash(hold(figure, carbine()));
        parts.bulletPrefab = enemyBullet();
        break;
    // The axe gets neither a shoot point nor a bullet here.
    case EnemyTypes::Axe: hold(figure, axe()).setLocalScale(1.4f); break;
    case EnemyTypes::Bomber:
    case EnemyTypes::Stone:
        parts.shootPoint = figure.bone(Bone::RightHand).addChild("ShootPoint");
        parts.bulletPrefab = enemy.enemyType == EnemyTypes::Bomber ? dynamite(enemy.bombRadius) : stone();
        // Puts a copy of the projectile into the hand, so that the enemy is seen holding what it
        // will throw.
        instantiate(parts.bulletPrefab, parts.shootPoint);
        break;
    }
}

void animate(Enemy& enemy) {
    // Every handler is bound for every type, though a graph raises only some of the events: a
    // gun's adds "effectShotPlay" and "shotEnd", but not "AxeHitEnd".
    auto& animator = enemy.object().add<Animator>();
    animator.graph = graphFor(enemy.enemyType);
    animator.on("effectShotPlay").bind(enemy, &Enemy::effectShotPlay);
    animator.on("shotEnd").bind(enemy, &Enemy::shotEnd);
    animator.on("ExtractEndAnim").bind(enemy, &Enemy::ExtractEndAnim);
    animator.on("AxeHitEnd").bind(enemy, &Enemy::AxeHitEnd);
    animator.on("WalkIfIdle").bind(enemy, &Enemy::WalkIfIdle);
    animator.on("EmitMoney").bind(enemy, &Enemy::EmitMoney);
}

} // namespace

void addEnemy(Object& registry, const Json& entry) {
    // Read and parsed once, for the first enemy. A missing or unknown "kind" in an entry throws
    // below.
    static const Json kinds = parseJson(readAsset("shooter/enemies.json"));
    const std::string kind = entry.at("kind");
    Json values = kinds.at(kind);
    // The entry wins over its kind. A kind may therefore set "leader" for all its enemies and one
    // entry may switch it off, whereas "at" and "yaw" are read from the entry alone.
    values.update(entry);
    const bool isLeader = values.value("leader", false);
    // These keys are not settings, and `fromJson` refuses unknown ones, so they have to go first.
    // Erasing an absent key does nothing.
    for (const char* key : {"kind", "at", "yaw", "leader"})
        values.erase(key);
    EnemySettings settings;
    fromJson(values, EnemySettings::storedType(), &settings, UnknownKeys::Refuse);

    Object& root = registry.addChild(kind, readPoint(entry.at("at")), euler(0, entry.value("yaw", 180.f), 0));
    const Figure figure = addFigure(root, isLeader ? looks::target(settings.packNumber) : lookFor(settings));
    addRagdoll(figure, "", layers::Human);
    // Must precede the aim line, whose holder has a layer of its own that this would overwrite.
    root.setLayerOfTree(layers::Human);
    // Scales everything below the root too: a leader's aim line would lie at 1.2 * 1.3 = 1.56.
    root.setLocalScale(isLeader ? 1.3f : 1);
    topdown::addWalkingBody(root, tags::Enemy, layers::Human);
    if (settings.shotType == ShotTypes::SingleSniper)
        addAimLine(root);

    auto& enemy = root.add<Enemy>(settings);
    // The bodies are looked up here, not made, so the ragdoll has to be there already.
    enemy.enemyParts.headRB = figure.bone(Bone::Head).get<Body>();
    enemy.enemyParts.bodyRB = figure.bone(Bone::Spine).get<Body>();
    arm(enemy, figure);
    animate(enemy);
}

} // namespace dustmark::shooter
