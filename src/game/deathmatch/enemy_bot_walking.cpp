/*
 * Moves a bot along paths on the navigation mesh: on strolls through the zone, away from fighters
 * who crowd it, or after the hunter's prey. The planners fill path and set pointId, walk() and
 * turn() follow it corner by corner, and pause() ends the trip. Three clocks keep planning in
 * check: stopTime holds back decideMove(), skipNewPathTime protects an escape, and
 * lastChaseNavCheck spaces out the searches of hunt().
 */
#include "engine/base/random.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"

namespace dustmark::Deathmatch {

namespace {

/// How far off the navigation mesh a goal may lie.
constexpr float snapDistance = 2;
constexpr float cornerReach = 1;
constexpr Vec3 groundPull{0, -0.1f, 0};

constexpr int escapeProbes = 7;
constexpr float widestProbeTurn = 45;
constexpr float escapeSeconds = 2;
/// An escape keeps this far from those whom it escapes.
constexpr float berth = 1;

constexpr float chasePatience = 1, chasePathSeconds = 0.5f;

// Each leg is tested in steps of one unit from its start: one of 2.5 at 0, 1 and 2. A way with
// fewer than two corners has no leg and passes.
bool keepsClearOf(const NavPath& way, const std::vector<Vec3>& others) {
    for (std::size_t corner = 1; corner < way.corners.size(); ++corner) {
        const Vec3 from = way.corners[corner - 1], leg = way.corners[corner] - from;
        for (float along = 0; along < length(leg); ++along)
            for (const Vec3& other : others)
                if (distance(from + normalized(leg) * along, other) < berth)
                    return false;
    }
    return true;
}

} // namespace

// ---- Pauses

float EnemyBot::pauseLength() const {
    return rng().range(waitTimeout / 2, waitTimeout);
}

void EnemyBot::pause() {
    stopTime = time().now + pauseLength();
    // A bot that has arrived may be crowded at once, so the protection of its last escape ends
    // here.
    skipNewPathTime = 0;
    SetMoveState(false);
    // Only a walk ends in Idle; the states Hunter and Dead must survive a pause.
    if (enemyState == EnemyStates::Walk)
        enemyState = EnemyStates::Idle;
}

// A bot that has found someone to fight does not just run past him.
void EnemyBot::stopSomeTime() {
    // The state is looked at when the time is up, not now, because the bot may have stopped, begun
    // a chase or died since.
    callAfter(pauseLength(), [this] {
        if (enemyState == EnemyStates::Walk)
            pause();
    });
}

// ---- Where to go

std::vector<Vec3> EnemyBot::crowd() const {
    std::vector<Vec3> others;
    for (const EnemyData& entry : EnemyManager::Instance->EnemysDataList())
        if (&entry != enemyData && !entry.inReserve && distance(entry.trnsfrm->position(), position()) <= stopRadius)
            others.push_back(entry.trnsfrm->position());
    return others;
}

void EnemyBot::decideMove() {
    if (time().now < stopTime)
        return;
    const std::vector<Vec3> others = crowd();
    // If no way is found, the state and stopTime stay as they are, so the next call tries again.
    if (!(others.empty() ? planStroll() : planEscape(others)))
        return;
    enemyState = EnemyStates::Walk;
    SetMoveState(true);
}

bool EnemyBot::planStroll() {
    const EnemyManager& roster = *EnemyManager::Instance;
    // Two axes of the random point are laid on the ground as x and z. With a zone radius of 10, a
    // draw of length 0.4 comes to 4, under the minimum of 5, and is left to a later call.
    const Vec3 offset = rng().insideSphere() * roster.WalkingPointsRadius();
    if (length(offset) < minMoveRadius)
        return false;
    const auto goal =
        navigation::samplePosition(roster.WalkingPointsCenter() + Vec3{offset.x, 0, offset.y}, snapDistance);
    return goal && planPathTo(*goal);
}

bool EnemyBot::planEscape(const std::vector<Vec3>& others) {
    Vec3 away;
    // Each neighbour pushes with the same strength, however near he is: one to the west and one to
    // the south send the bot north-east.
    for (const Vec3& other : others)
        away += normalized(position() - other);
    away = normalized(away);

    Vec3 pointToMove = position();
    // The probes reach 5, 10 and so on up to 35 units with a minMoveRadius of 5. Each failure
    // turns the direction left by the one before, so the turns add up. If all fail, the goal
    // remains the bot's own position.
    for (int probe = 1; probe <= escapeProbes; ++probe) {
        const NavPath way = navigation::findPath(position(), position() + away * (minMoveRadius * probe));
        if (!way.corners.empty() && keepsClearOf(way, others)) {
            pointToMove = way.corners.back();
            break;
        }
        away = euler(0, rng().range(-widestProbeTurn, widestProbeTurn), 0) * away;
    }
    if (!planPathTo(pointToMove))
        return false;
    // The others are still near when an escape begins; without this delay avoidCrowd() would plan
    // a new one in its next call.
    skipNewPathTime = time().now + escapeSeconds;
    return true;
}

bool EnemyBot::planPathTo(Vec3 goal) {
    path = navigation::findPath(position(), goal);
    // Corner 0 is where the bot stands, so it heads for corner 1. The path is replaced even if the
    // result is false.
    pointId = 1;
    return path.status == NavPath::Status::Complete;
}

void EnemyBot::avoidCrowd() {
    if (skipNewPathTime > time().now || crowd().empty())
        return;
    decideMove();
    // During a pause decideMove() has just returned without a plan. Clearing stopTime ends the
    // pause, so that the next call can plan the escape.
    stopTime = 0;
}

// ---- Going there

Vec3 EnemyBot::wayToCorner() const {
    // Without a corner left the way is zero: walk() then pauses, turn() keeps the rotation, and
    // the velocity is zero.
    return pointId < path.corners.size() ? path.corners[pointId] - position() : Vec3{};
}

void EnemyBot::walk() {
    const Vec3 way = wayToCorner();
    // The speed is per second, so it is scaled by the step, while groundPull is added whole in
    // every step.
    _body->movePosition(position() + normalized(way) * walkSpeed * time().physicsStep + groundPull);
    if (length(way) >= cornerReach)
        return;
    if (pointId + 1 < path.corners.size())
        ++pointId;
    else
        pause();
}

void EnemyBot::hunt() {
    const int heroKills = EnemyManager::Instance->MainPlayer().coutnKills;
    // With a lead of 3 and a hero at 4 kills, the hunter hits harder up to 6 kills, as 6 - 3 < 4,
    // and stops at 7. A lead of 0 turns this off.
    isHunterDoubleDamage = hunterLeadPoints != 0 && enemyData->coutnKills - hunterLeadPoints < heroKills;
    if (!chaseEnemy || chaseEnemy->isDead() || !keepsTrackOf(chaseEnemy->object(), chasePatience))
        return ClearEnemyTarget(true);

    const Object& prey = chaseEnemy->object();
    if (distance(position(), prey.position()) <= stopChaseRadius && sees(prey, shootSqr)) {
        if (isRunning)
            SetMoveState(false);
    } else if (time().now >= lastChaseNavCheck + chasePathSeconds) {
        // The time is noted before the search, so a failed one also waits half a second for the
        // next.
        lastChaseNavCheck = time().now;
        if (const auto goal = navigation::samplePosition(prey.position(), snapDistance); goal && planPathTo(*goal))
            SetMoveState(true);
    }
}

void EnemyBot::turn() {
    const Vec3 way = flat(enemyTarget ? enemyTarget.targetTransform->position() - position() : wayToCorner());
    // A zero vector gives no direction to look in.
    if (way == Vec3{})
        return;
    // The rate times the step is the share of the remaining turn made in one step: at a rate of 5
    // and a step of 0.02 s a tenth, and twice that with a target.
    const float rate = enemyTarget ? 2 * rotationSpeed : rotationSpeed;
    _body->moveRotation(lerp(object().rotation(), lookRotation(way), rate * time().physicsStep));
}

Vec3 EnemyBot::GetEnemyVelocity() const {
    return isRunning ? normalized(wayToCorner()) * walkSpeed : Vec3{};
}

Vec3 EnemyBot::whereToAim(Vec3 firePoint, float speed) const {
    return EnemyManager::PredictShootPosition(firePoint, position(), GetEnemyVelocity(), speed);
}

} // namespace dustmark::Deathmatch
