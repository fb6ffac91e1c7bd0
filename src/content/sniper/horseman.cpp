/*
 * Builds a rider on a horse as one figure and wires the two bodies together. The horse is the root
 * and carries the Human_v2 component, the routes and the gallop animator; the rider hangs from the
 * saddle with a ragdoll and animators of his own. The level entry fills the component first, then
 * the horse is made, then the rider is seated, since his setup looks up the horse's animator. From
 * then on the horse's animation states set the pace of the rider's.
 */
#include "content/sniper/horseman.h"

#include "content/kit/effects/effects.h"
#include "content/kit/figures/horse.h"
#include "content/sniper/bandits.h"
#include "content/sniper/health_bar.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "game/combat/human_v2.h"
#include "game/combat/indicators/health_bar2.h"
#include "game/combat/ragdoll_controller.h"
#include "game/core/layers.h"

namespace dustmark::sniper {
namespace {

namespace clips = kit::clips;
using kit::Side;
using Layer = AnimatorGraph::Layer;
using GraphPtr = std::shared_ptr<const AnimatorGraph>;

constexpr float saddleHeight = 0.75f;
constexpr float boltSpeed = 8;

GraphPtr graphOf(std::vector<Layer> layers) {
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{std::move(layers)});
}

// All horses share one constant graph, and the "gallop" flag on each horse's own animator moves it
// between the two states.
GraphPtr horseGraph() {
    static const GraphPtr graph =
        graphOf({{{{"stand", share(kit::horseStand())}, {"gallop", share(kit::horseGallop())}},
                  {{.from = "stand", .to = "gallop", .whenTrue = "gallop", .fade = 0.2f},
                   {.from = "gallop", .to = "stand", .whenFalse = "gallop", .fade = 0.3f}}}});
    return graph;
}

// Starts at weight 0, so the layer shows nothing until its weight is raised. The mask leaves the
// legs to the riding pose of the base layer.
Layer upperBodyLayer(std::string name, std::vector<AnimatorGraph::State> states) {
    return {.states = std::move(states), .weight = 0, .mask = clips::upperBody, .name = std::move(name)};
}

GraphPtr riderGraph() {
    static const GraphPtr graph = graphOf({
        {{{"ride", share(clips::ride())}}},
        upperBodyLayer("Horseman_Run_L", {{"look_left", share(clips::rideLooking(Side::Left))}}),
        upperBodyLayer("Horseman_Run_R", {{"look_right", share(clips::rideLooking(Side::Right))}}),
        upperBodyLayer("Bend", {{"Horseman_pose_sh_L", share(clips::rideAim(Side::Left)), 0},
                                {"Horseman_pose_sh_R", share(clips::rideAim(Side::Right)), 0}}),
    });
    return graph;
}

// The kick tips the gun by 30 degrees within 0.05 s and is back at rest after 0.3 s. The only
// transition leads back to "Idle", so a shot has to be started from outside the graph.
GraphPtr pistolGraph() {
    static const GraphPtr graph = [] {
        Clip kick{.length = 0.3f};
        kick.angles("", {{0, {}}, {0.05f, {-30, 0, 0}, Ease::OutQuad}, {kick.length, {}}});
        return graphOf({{{{"Idle"}, {"Pistol_shoot", share(std::move(kick))}},
                         {{.from = "Pistol_shoot", .to = "Idle", .atEnd = true, .fade = 0}}}});
    }();
    return graph;
}

void readRoute(Stage& stage, Entry& entry, Human_v2& human) {
    const Object& horse = human.object();
    human._wayPointsStart = stage.wayPoints(entry, "enter", horse);
    human._wayPointsLoop = stage.wayPoints(
        entry, "ride", horse, [](Entry& item, Object& point) { item.read("wait", point.add<WaitPointHorse>().Wait); });
    human._wayPointsDead = stage.wayPoints(entry, "leave", horse);

    // A point whose name holds "sht", in upper or lower case, counts as one where he opens fire.
    // If neither route has one, the first ride point is renamed to it; with no ride points nothing
    // is marked.
    const auto opensFire = [](const Ref<Object>& point) { return contains(lowerCase(point->name), "sht"); };
    if (!human._wayPointsLoop.empty() && std::ranges::none_of(human._wayPointsStart, opensFire) &&
        std::ranges::none_of(human._wayPointsLoop, opensFire))
        human._wayPointsLoop.front()->name = "sht";
    // Without a "leave" route he gets one point 30 units further out on his own side: from x = -5
    // he leaves for x = -35, from x = 0 or 5 for 30 or 35.
    if (human._wayPointsDead.empty()) {
        const Vec3 aside = axis::right * (horse.position().x < 0 ? -30.f : 30.f);
        human._wayPointsDead = {stage.stuff.child("points").addChild("away", horse.position() + aside)};
    }

    human._speedLoop = entry.get("rideSpeed", 3.5f);
    human._speedStart = entry.get("enterSpeed", 6.f);
    human._speedDead = boltSpeed;
    entry.read("delay", human._waitAttemtHorsStart);
    entry.read("burst", human._shotCountHorse);
    entry.read("shotWait", human._waitShotSeriaHorse);
    entry.read("burstWait", human._waitAfterShotHorse);
}

Object& seatRider(Object& saddle, Human_v2& human) {
    const kit::Figure rider = kit::addFigure(saddle.addChild("Rider"), kit::looks::horseman());
    human.hatObj = rider.hat;
    arm(rider, human, kit::Grip::Revolver);
    kit::addRagdoll(rider);
    kit::makeHatsDroppable(rider);

    human._animHorseMan = rider.root.add<Animator>();
    human._animHorseMan->graph = riderGraph();
    // Needs effectShot, so arm has to come first. The muzzle flash is a child of the gun, and it
    // is the gun that the kick must move.
    human._animHorseManPistol = human.effectShot->object().parent()->add<Animator>();
    human._animHorseManPistol->graph = pistolGraph();

    // On a horse that stands he only sways.
    const auto setPace = [](Animator& animator, float pace) { animator.speed = pace; };
    auto& horse = human.object().get<Animator>();
    horse.onEnter("stand").bind(*human._animHorseMan, setPace, 0.15f);
    horse.onEnter("gallop").bind(*human._animHorseMan, setPace, 1.f);
    return rider.root;
}

} // namespace

Object& makeHorse(Object& root, Entry& entry) {
    using enum kit::Coat;
    kit::Coat coat = Bay;
    entry.read("coat", coat, {{"bay", Bay}, {"black", Black}, {"palomino", Palomino}, {"grey", Grey}});
    Object& saddle = kit::addHorse(root, coat);
    root.add<Animator>().graph = horseGraph();
    kit::addEffect(root, "Dust", kit::Effect::HoofDust);
    return saddle;
}

Object& addHorseman(Stage& stage, Entry& entry) {
    Object& horse = stage.place(entry, stage.figures, "Horseman");
    auto& human = horse.add<Human_v2>();
    human.TypeNewEnemy = Human_v2::TypeNewEnemyEnum::horseMan;
    human.TypeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::standart_v1;
    human.speed = 0;
    readRoute(stage, entry, human);
    readHealth(entry, human);

    Object& rider = seatRider(makeHorse(horse, entry), human);
    horse.add<RagdollControllerHorse>().Human = rider;
    horse.add<NavAgent>();
    // Done once horse and rider are complete, so that the layer reaches all of their parts. The
    // health bar is added later and is not touched by it.
    horse.setLayerOfTree(layers::Human);
    addHealthBar(human);
    human._healthBarNew->object().translate(axis::up * saddleHeight);
    return horse;
}

} // namespace dustmark::sniper
