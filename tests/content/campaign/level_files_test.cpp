/*
 * Loads each campaign level in turn and checks its data against what the game's rules rely on: one
 * leader, floor and paths at every waypoint, enemies that can be hit, and a calm start. Free
 * functions turn a figure's waypoints into routes and posts, and the fixture loads the level and
 * probes it with rays and spheres. A last test reads the level files alone and compares them with
 * one another.
 */
#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/combat/aim_drag.h"
#include "game/combat/civil_base.h"
#include "game/combat/human_v2.h"
#include "game/combat/shot_filter.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "support/game_fixture.h"

#include <nlohmann/json.hpp>

#include <set>

// What the rules take for granted of every level file.
namespace dustmark {
namespace {

using Role = Human::HumanBanditType;
using Route = std::vector<const Object*>;

constexpr LayerMask sceneryLayer = layerBit(layers::Default);
// Heights above the feet for a figure of scale 1; saddleHeight lifts a rider's feet off the
// ground.
constexpr float chestHeight = 1.05f, headHeight = 1.55f, saddleHeight = 0.75f;

nlohmann::json fileOf(int level) {
    return nlohmann::json::parse(readAsset(fmt::format("levels/{:02}.json", level)));
}

// The weapon expected from the level number alone, to hold the loaded level against. Level 4 gives
// Pistol, as 4 % 30 is 4; level 19 also has remainder 4 by 15, but 19 % 30 is 19, so it gives
// Bonus. Levels 8 and 23 give Gatling, 12 and 27 Cannon.
GameTypes typeOf(int level) {
    switch (level % 15) {
    case 4: return level % 30 == 4 ? GameTypes::Pistol : GameTypes::Bonus;
    case 8: return GameTypes::Gatling;
    case 12: return GameTypes::Cannon;
    default: return GameTypes::Sniper;
    }
}

std::string describe(const Object& figure, Vec3 point) {
    return fmt::format("figure {} ({}) at [{:.1f}, {:.1f}, {:.1f}]", figure.siblingIndex(), figure.name, point.x,
                       point.y, point.z);
}

// Joins the legs into one list in the order given, with the figure itself in front, so that each
// neighbouring pair is one stretch to walk.
Route routeOf(const Object& figure, std::initializer_list<Refs<Object>> legs) {
    Route route{&figure};
    for (const Refs<Object>& leg : legs)
        for (const Ref<Object>& point : leg)
            route.push_back(point.get());
    return route;
}

// Null for a figure without the component as well as for one of another type.
const Human_v2* asHorseman(const Object& figure) {
    const auto* special = figure.find<Human_v2>();
    return special && special->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::horseMan ? special : nullptr;
}

/// Each begins where the figure stands.
std::vector<Route> routesOf(const Object& figure) {
    // Riders are asked for first, as their way is the start leg followed by the loop, in one
    // route. For the others the second route is the one taken after the alarm, so the last route
    // is the one to look at for a figure on the move.
    if (const Human_v2* rider = asHorseman(figure))
        return {routeOf(figure, {rider->_wayPointsStart, rider->_wayPointsLoop})};
    if (const auto* human = figure.find<Human>())
        return {routeOf(figure, {human->wayPoints}), routeOf(figure, {human->wayPointsBandit})};
    const auto& passerBy = figure.get<CivilBase>();
    return {routeOf(figure, {passerBy.wayPointsRelax}), routeOf(figure, {passerBy.wayPointsAttempt})};
}

/// Where the figure may stay for good, or again and again, after the alarm.
Route postsOf(const Human& human) {
    // With no points for the alarm, the figure may stay where it stands or at any of its ordinary
    // points.
    if (human.wayPointsBandit.empty())
        return routeOf(human.object(), {human.wayPoints});
    Route posts;
    for (const Ref<Object>& point : human.wayPointsBandit) {
        // A name with _h in it ends the way as the last point does. With points a, s2, b_h and s3,
        // an ordinary bandit gets s2 and b_h and never reaches s3, while a boss gets all four.
        const bool isLast = point == human.wayPointsBandit.back() || contains(lowerCase(point->name), "_h");
        const bool isShootingPoint = point->name.starts_with('s') && parseInt(point->name.substr(1));
        if (isLast || isShootingPoint || human.humanBanditType == Role::boss)
            posts.push_back(point.get());
        if (isLast && human.humanBanditType != Role::boss)
            break;
    }
    return posts;
}

class LevelFile : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Every test in the fixture begins with its level already loaded; the parameter is the level
    // number.
    LevelFile() { game.load(toText(GetParam())); }

    static GameController& level() { return *GameController::gameController; }
    static std::vector<Object*> figures() { return getObject("Level_stuff/human").children(); }

    static std::optional<RayHit> floorUnder(Vec3 point) {
        // The ray starts 0.4 above the point and is 0.6 long, so it finds a floor between 0.4
        // above and 0.2 below it, and gives nothing otherwise.
        return physics::raycast({point + axis::up * 0.4f, -axis::up}, 0.6f, sceneryLayer, Triggers::Ignore);
    }

    static void expectStandingRoom(const Object& figure, Vec3 point) {
        const auto floor = floorUnder(point);
        EXPECT_TRUE(floor && std::abs(floor->point.y - point.y) < 0.16f) << describe(figure, point) << " has no floor";
        // The sphere reaches from 0.42 to 0.78 above the point, clear of the floor itself. Only
        // solids named Wall count against the place.
        for (const auto& solid : physics::overlapSphere(point + axis::up * 0.6f, 0.18f, sceneryLayer, Triggers::Ignore))
            EXPECT_NE(solid->name(), "Wall") << describe(figure, point) << " is inside a set piece";
    }

    /// Whether a shot can be aimed at the point, and no set piece is in its way.
    static bool canBeShot(Vec3 point) {
        const AimDrag& aim = *findFirst<AimDrag>();
        const Object& eye = Camera::main()->object();
        // Aiming turns about the parent of the AimDrag object where there is one, and about the
        // camera otherwise; both the angles and the ray are taken from there.
        const Vec3 pivot = aim.object().parent() ? aim.object().parent()->position() : eye.position();
        // The limits of pitch are measured from the view at rest, those of yaw from the world's z.
        const Vec3 bearing = eulerAngles(lookRotation(point - pivot));
        const float pitch = signedDegrees(bearing.x - eye.angles().x), yaw = signedDegrees(bearing.y);
        if (yaw < aim._limitAngleXMinus || yaw > aim._limitAngleXPlus || pitch < aim._limitAngleYMinus ||
            pitch > aim._limitAngleYPlus)
            return false;
        // The ray ends at the point, so a wall behind the figure does no harm. Hits on anything
        // not named Wall are passed over, as only set pieces matter here.
        const auto hits = physics::raycastAll({pivot, normalized(point - pivot)}, distance(pivot, point), shotLayers);
        return std::ranges::none_of(hits, [](const RayHit& hit) { return hit.object->name == "Wall"; });
    }
};

TEST_P(LevelFile, HasItsWeaponAndExactlyOneLeader) {
    EXPECT_EQ(level().gameType, typeOf(GetParam()));
    std::vector<Role> leaders;
    for (const Human* human : findAll<Human>(Inactive::Include)) {
        // The other tests list figures as the direct children of this object, so one placed
        // elsewhere would escape them.
        EXPECT_EQ(human->object().parent(), &getObject("Level_stuff/human"));
        if (human->humanBanditType == Role::target || human->humanBanditType == Role::boss)
            leaders.push_back(human->humanBanditType);
    }
    // Every fifteenth level has a boss and the others a target. The list must hold that one role
    // and nothing more, so a second leader fails too.
    EXPECT_THAT(leaders, testing::ElementsAre(GetParam() % 15 == 0 ? Role::boss : Role::target));
}

TEST_P(LevelFile, EverybodyHasGroundUnderfootAndAWayToEachPoint) {
    for (const Object* figure : figures()) {
        expectStandingRoom(*figure, figure->position());
        // Counting starts at 1 because the first entry is the figure's own place, checked just
        // above. Each point must be reachable from the one before it, not merely from the start.
        for (const Route& route : routesOf(*figure))
            for (std::size_t at = 1; at < route.size(); ++at) {
                const Vec3 point = route[at]->position();
                expectStandingRoom(*figure, point);
                EXPECT_TRUE(navigation::findPath(route[at - 1]->position(), point).status == NavPath::Status::Complete)
                    << describe(*figure, point) << " cannot be walked to";
            }
    }
}

TEST_P(LevelFile, EveryEnemyCanBeShotWhereverItComesToRest) {
    game.tick();
    for (const Human* human : findAll<Human>(Inactive::Include)) {
        const Object& figure = human->object();
        const auto isExposedAt = [&](const Object* post) {
            // At scale 1 the chest is tested at 1.05 and the head at 1.55 above the post; for a
            // rider the saddle raises them to 1.8 and 2.3. Both must be open to a shot.
            const Vec3 feet = post->position() + axis::up * (asHorseman(figure) ? saddleHeight : 0);
            const Vec3 up = axis::up * figure.worldScale().y;
            return canBeShot(feet + up * headHeight) && canBeShot(feet + up * chestHeight);
        };
        // A fleeing target or a rider keeps moving, so one exposed point on its last route is
        // enough, its starting place included. Other enemies may settle at any of their posts, so
        // every post must be exposed. Civilians are not tested.
        const bool runsAway = human->humanBanditType == Role::target && level().IsEscapeLevel;
        if (runsAway || asHorseman(figure)) {
            EXPECT_TRUE(std::ranges::any_of(routesOf(figure).back(), isExposedAt))
                << describe(figure, figure.position()) << " never shows";
        } else if (human->humanBanditType != Role::civil) {
            for (const Object* post : postsOf(*human))
                EXPECT_TRUE(isExposedAt(post)) << describe(figure, post->position()) << " is out of the hero's sight";
        }
    }
}

TEST_P(LevelFile, NobodyDiesOrIsLostBeforeTheFirstShot) {
    // A loose prop that drops or is thrust aside was put in the air or inside a set piece.
    std::vector<std::pair<const Object*, Vec3>> props;
    // Only bodies that physics can move are watched, and their places are noted before any time
    // runs, to compare after eight seconds without a touch.
    for (const Object* prop : getObject("Level_stuff").children())
        if (const auto* body = prop->find<Body>(); body && !body->kinematic)
            props.emplace_back(prop, prop->position());
    game.run(8);
    for (const auto& [prop, placed] : props)
        EXPECT_LT(distance(prop->position(), placed), 0.2f)
            << fmt::format("{} put at [{:.1f}, {:.1f}, {:.1f}] is now at [{:.1f}, {:.1f}, {:.1f}]", prop->name,
                           placed.x, placed.y, placed.z, prop->position().x, prop->position().y, prop->position().z);
    EXPECT_FALSE(level().IsAttempt());
    EXPECT_FALSE(level().LevelEnd());

    const auto cast = fileOf(GetParam()).at("figures");
    // Counts the people the file asks for, leaving out passers-by, who are not Human, and those
    // marked spare. It must equal the number of humans not marked for removal.
    const auto needed = std::ranges::count_if(
        cast, [](const auto& entry) { return entry.at("kind") != "passerBy" && !entry.value("spare", false); });
    int bandits = 0, present = 0;
    for (const Human* human : findAll<Human>(Inactive::Include)) {
        const Object& figure = human->object();
        EXPECT_FALSE(human->IsDead) << describe(figure, figure.position());
        EXPECT_TRUE(floorUnder(figure.position())) << describe(figure, figure.position()) << " has left the floor";
        present += !human->IsRemovingCandidate;
        // The leader and the civilians are not part of the enemy count, so they are left out here
        // as well.
        bandits += human->humanBanditType != Role::target && human->humanBanditType != Role::boss &&
                   human->humanBanditType != Role::civil;
    }
    EXPECT_EQ(present, needed);
    EXPECT_EQ(level().CountEnemy(), bandits);
}

// The end of Range is exclusive, hence the one added to take in the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelFile, testing::Range(1, StaticSetting::MaxLevel + 1),
                         testing::PrintToStringParamName());

TEST(Campaign, NoTwoLevelsShareBothPlaceAndCast) {
    // The cast is a multiset: the order of figures in a file makes no difference, but how many
    // there are of each kind does.
    std::map<std::pair<std::string, std::multiset<std::string>>, int> seen;
    for (int level = 1; level <= StaticSetting::MaxLevel; ++level) {
        const auto file = fileOf(level);
        std::multiset<std::string> cast;
        for (const auto& figure : file.at("figures"))
            cast.insert(figure.at("kind").get<std::string>());
        // When the pair is already taken, emplace keeps the old entry and returns it, so the
        // message can name the earlier level beside this one.
        const auto [first, isNew] = seen.emplace(std::pair{file.at("place").get<std::string>(), cast}, level);
        EXPECT_TRUE(isNew) << "levels " << first->second << " and " << level;
    }
}

} // namespace
} // namespace dustmark
