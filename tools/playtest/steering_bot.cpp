/*
 * Fires the curve bullet and steers it from prey to prey. Several times a second the bot checks
 * its prey, plans a route through the air to it, and then follows that route tick by tick. The
 * choice of prey and of the point to steer for both respect the tightest turn the bullet can make.
 * SteeringFinger turns the chosen point into a drag and keeps its touch position between calls, so
 * one finger must serve the whole flight.
 */
#include "playtest/steering_bot.h"

#include "engine/input/input.h"
#include "game/combat/human.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/combat/traps/explosives.h"
#include "game/core/game_controller.h"
#include "playtest/air_route.h"
#include "playtest/hazards.h"
#include "playtest/sniper_bot.h"

namespace dustmark {
namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float screensPerSecond = 1.1f;
constexpr float liftSeconds = 0.1f;
/// Where a finger covers no button.
constexpr Vec2 lowestTouch{0.06f, 0.1f}, highestTouch{0.94f, 0.8f};
/// Of the tightest turn that the finger can hold.
constexpr float turnRadius = 3;
constexpr float bulletRoom = 0.45f;

SlowmoBulletFlyController& flight() {
    return *SlowmoBulletFlyController::Instanse;
}

Ray course() {
    return {flight().bullet->position(), flight().bullet->forward()};
}

struct Prey {
    Ref<Object> object;
    Ref<Collider> part;

    Vec3 point() const { return part->bounds().center(); }
    // False once the object is gone, which also covers an empty Prey. Something without a Human is
    // taken for a barrel.
    bool isLeft() const {
        const Human* bandit = object ? object->find<Human>() : nullptr;
        return bandit ? !bandit->IsDead : object && object->get<Barrel_explosiv>().isWhole();
    }
};

/// The living bandits, and the barrels that would kill a crowd.
std::vector<Prey> allPrey() {
    std::vector<Prey> all;
    for (const Ref<Human>& human : GameController::gameController->allEnemy())
        if (human && human->running() && !human->IsDead)
            all.push_back({human->object(), human->object().descendant("Spine").get<Collider>()});
    // A barrel counts as prey when its blast would take at least three bandits.
    for (Barrel_explosiv* barrel : findAll<Barrel_explosiv>())
        if (barrel->isWhole() && tollOf(barrel->object()).bandits >= 3)
            all.push_back({barrel->object(), barrel->object().get<Collider>()});
    return all;
}

/// Too close beside the bullet to be turned into.
bool isInsideTurn(Vec3 point) {
    const Vec3 way = point - course().origin;
    const float aside = length(projectOnPlane(way, course().direction));
    // Tests whether the point lies in a circle of turnRadius that touches the course. A point 2
    // aside and 1 ahead gives 5 < 12, so it is inside; 1 aside and 4 ahead gives 17 > 6, so it can
    // be reached. Anything within 0.3 of the line counts as straight ahead.
    return aside > 0.3f && dot(way, way) < 2 * turnRadius * aside;
}

/// About the metres that the bullet needs to get there; a barrel is worth a detour.
float effortOf(const Prey& prey) {
    const Vec3 way = prey.point() - course().origin;
    // The length of the arc to turn through. A bandit 10 metres off at a right angle costs 10 +
    // 4.7, and a barrel in the same place 6 less.
    const float turning = turnRadius * radians(angleBetween(course().direction, way));
    // A point inside the turn costs a full circle more, about 19 metres, so it is chosen when
    // little else is left.
    const float loop = isInsideTurn(prey.point()) ? 2 * pi * turnRadius : 0;
    return length(way) + turning + loop - (prey.object->find<Human>() ? 0 : 2 * turnRadius);
}

/// Fires, and takes the bullet from one bandit to the next for as long as it flies.
class SteeringBot : public Bot {
public:
    std::optional<Outcome> outcome() const override { return levelOutcome(); }

    void act(Driver& driver) override {
        if (!isFlying()) {
            // Lifts the finger left over from the last flight, which would otherwise stay down
            // when the button is to be pressed.
            if (input().pointerDown())
                driver.up();
            _prey = {};
            driver.run(reactionSeconds);
            driver.tryTap("HELPER/button");
            return;
        }
        const std::vector<Prey> all = allPrey();
        if (all.empty())
            return;
        // Keeps to one prey until it is dead or can no longer be turned into, so the bullet does
        // not waver between two of like effort. The minimum needs a list that is not empty, hence
        // the return above.
        if (!_prey.isLeft() || isInsideTurn(_prey.point()))
            _prey = std::ranges::min(all, {}, effortOf);

        const std::vector<Vec3> route = _routes.find(course(), _prey.point(), *_prey.object);
        // The route stays fixed for this stretch, while the point on it is picked anew each tick.
        // The flight or the prey may end in the middle, so both are tested again.
        for (float spent = 0; spent < reactionSeconds && isFlying() && _prey.object; spent += tickSeconds)
            _finger.steerTowards(driver, pointToSteerFor(route));
    }

private:
    static bool isFlying() { return SlowmoBulletFlyController::Instanse && flight().IsEndAnim(); }

    /// The prey when the way to it is free, or else the farthest point of the route that is.
    Vec3 pointToSteerFor(const std::vector<Vec3>& route) const {
        const Vec3 bullet = course().origin;
        const bool isNear = distance(bullet, _prey.point()) < 2 * turnRadius;
        // Within 6 metres a narrow gap will do, since a wide berth would be blocked by whatever
        // stands close to the prey.
        if (AirRoutes::isClear(bullet, _prey.point(), isNear ? 0.1f : bulletRoom, *_prey.object))
            return isInsideTurn(_prey.point()) ? roomToTurn() : _prey.point();
        // Looks at most six points ahead, farthest first, and asks for half as much room again as
        // a direct flight.
        for (int at = std::min<int>(route.size() - 1, 6); at > 1; --at)
            if (AirRoutes::isClear(bullet, route[at], 1.5f * bulletRoom, *_prey.object))
                return route[at];
        // With nothing clear it follows the route closely, by its second point or the last of a
        // shorter one.
        return route[std::min<int>(route.size() - 1, 2)];
    }

    /// Ahead, and above most things.
    static Vec3 roomToTurn() { return course().origin + turnRadius * normalized(flat(course().direction)) + axis::up; }

    AirRoutes _routes;
    Prey _prey;
    SteeringFinger _finger;
};

} // namespace

void SteeringFinger::steerTowards(Driver& driver, Vec3 point) {
    // Yaw and pitch still to be turned; signedDegrees() then takes the short way round, so 350
    // becomes -10.
    const Vec3 turn = eulerAngles(lookRotation(point - course().origin)) - flight().bullet->angles();
    const Vec2 drag{signedDegrees(turn.y) / flight()._rotationSensX, -signedDegrees(turn.x) / flight()._rotationSensY};
    const auto keptInReach = [](Vec2 touch) { return glm::clamp(touch, lowestTouch, highestTouch); };
    if (!input().pointerDown()) {
        // Starts half the drag short of the middle, to leave room for it. With the middle at 0.5
        // and a drag of 0.3 to the right, the finger goes down at 0.35.
        _position = keptInReach((lowestTouch + highestTouch - drag) / 2.f);
        driver.down(_position);
        return;
    }
    // Limits the finger's speed; what is left of the drag is worked out anew in the next call.
    _position = moveTowards(_position, _position + drag, screensPerSecond * tickSeconds);
    // Clamping changes the position as soon as it leaves the reach. Then the finger is lifted, and
    // the next call puts it down in a fresh place.
    if (_position == keptInReach(_position)) {
        driver.move(_position);
    } else {
        driver.up();
        driver.run(liftSeconds);
    }
}

std::unique_ptr<Bot> makeSteeringBot() {
    const Ref<GameController> level = GameController::gameController;
    return level && level->gameType == GameTypes::SlowBullet ? std::make_unique<SteeringBot>() : nullptr;
}

} // namespace dustmark
