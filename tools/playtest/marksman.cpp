/*
 * Chooses what a bot shoots at and moves a finger until the view points there. chooseMark()
 * gathers marks on living enemies and on things, traces a shot at each promising one, and drops
 * those that miss or would harm a civilian. AimingFinger turns the direction to a mark into finger
 * travel, one limited step a tick.
 */
#include "playtest/marksman.h"

#include "game/combat/aim_drag.h"
#include "game/combat/human_v2.h"
#include "game/combat/shot_filter.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/combat/weapon.h"
#include "game/core/game_controller.h"
#include "playtest/hazards.h"

namespace dustmark {
namespace {

// Limits the finger's step to 0.015 of the screen in a tick, at 60 ticks a second.
constexpr float screensPerSecond = 0.9f;
constexpr float screenMargin = 0.02f;

bool isCivilian(const Human& human) {
    return human.humanBanditType == Human::HumanBanditType::civil;
}

// The urgencies of marks. A head is one more than the rest of its figure.
constexpr int ordinary = 0, threat = 2, bargain = 4, incoming = 5, runaway = 6;

// A fleeing target ranks 6 and its head 7, above a flying grenade at 5. The head of a sniper comes
// to 3, below a barrel worth shooting at 4. A figure that is no Human_v2 fails the cast and is
// ordinary.
int urgencyOf(const Human& human) {
    using enum Human_v2::TypeNewEnemyEnum;
    if (human.humanBanditType == Human::HumanBanditType::target && GameController::gameController->IsEscapeLevel)
        return runaway;
    const auto* special = dynamic_cast<const Human_v2*>(&human);
    return special && (special->TypeNewEnemy == sniper || special->TypeNewEnemy == grenade) ? threat : ordinary;
}

/// The head first, then whatever else may show.
void addMarksOn(Human& human, std::vector<Mark>& marks) {
    const int urgency = urgencyOf(human);
    if (Collider* head = human.GetHead())
        marks.push_back({human.object(), head, urgency + 1});
    for (Collider* part : human.object().allInChildren<Collider>())
        if (part->name() == "Spine" || part->name() == "Hat_Mesh")
            marks.push_back({human.object(), part, urgency});
}

/// Grenades in the air, and the barrels and traps that have a bandit within reach.
void addMarksOnThings(std::vector<Mark>& marks) {
    const bool stopsGrenades = !isWeaponLevel(GameController::gameController->gameType);
    for (Collider* part : getObject("Level_stuff").allInChildren<Collider>()) {
        Object& thing = part->object();
        if (const auto* grenade = thing.find<GrenadeLogic>(); stopsGrenades && grenade && grenade->isFlying())
            marks.push_back({thing, part, incoming});
        else if ((thing.tag == "explosiv" || thing.tag == "traps") && tollOf(thing).bandits > 0)
            marks.push_back({thing, part, bargain});
    }
}

std::vector<Mark> allMarks() {
    std::vector<Mark> marks;
    for (const Ref<Human>& human : GameController::gameController->allEnemy())
        if (human && human->running() && !human->IsDead && !isCivilian(*human) && !human->TargetInEscape())
            addMarksOn(*human, marks);
    addMarksOnThings(marks);
    return marks;
}

std::vector<RayHit> hitsOf(Ray shot) {
    std::vector<RayHit> hits;
    // The break relies on hits that come in order from near to far. What stops the bullet is still
    // part of the result, so that a barrel or a shield counts as hit. A shield part ends the walk
    // even if it is of a kind that shots pierce.
    for (const RayHit& hit : physics::raycastAll(shot, shotRange, shotLayers)) {
        if (shotIgnores(*hit.object))
            continue;
        hits.push_back(hit);
        if (!shotPierces(*hit.object) || isShieldPart(*hit.object))
            break;
    }
    return hits;
}

Vec2 keptOnScreen(Vec2 point) {
    return glm::clamp(point, screenMargin, 1 - screenMargin);
}

} // namespace

Vec3 Mark::point() const {
    return part->bounds().center();
}

Collider* partHitBy(Ray shot, const Mark& mark) {
    for (const RayHit& hit : hitsOf(shot))
        if (hit.object->isInside(*mark.object))
            return hit.collider.get();
    return nullptr;
}

bool endangersCivilian(Ray shot) {
    // Looks at everything along the bullet's way, so a civilian behind a pierced bandit forbids
    // the shot as well.
    return std::ranges::any_of(hitsOf(shot), [](const RayHit& hit) {
        const auto* human = hit.object->findInParents<Human>();
        return (human && !human->IsDead && isCivilian(*human)) || tollOf(*hit.object).civilian;
    });
}

std::optional<Mark> chooseMark(Ray eye) {
    std::optional<Mark> best;
    // The smaller pair is better: the negated urgency decides, and the angle settles ties. An
    // ordinary head at {-1, angle} beats an ordinary spine at {0, angle} whatever the angles are.
    std::pair bestRank{0, infinity};
    for (const Mark& mark : allMarks()) {
        const Ray shot{eye.origin, normalized(mark.point() - eye.origin)};
        const std::pair rank{-mark.urgency, angleBetween(eye.direction, shot.direction)};
        // The comparison comes first, so rays are cast only for marks that would take the lead.
        if (rank < bestRank && partHitBy(shot, mark) && !endangersCivilian(shot)) {
            best = mark;
            bestRank = rank;
        }
    }
    return best;
}

Vec2 dragTowards(const AimDrag& aim, Vec3 direction) {
    // signedDegrees() picks the short way round: from 350 to 10 degrees is a turn of 20, not of
    // -340. With a cameraSpeed of 100 that is 0.2 of the screen. The x angle is negated because it
    // falls as the finger moves up.
    const Vec3 turn = eulerAngles(lookRotation(direction)) - eulerAngles(aim.lerpOperator);
    return Vec2{signedDegrees(turn.y), -signedDegrees(turn.x)} / aim.cameraSpeed;
}

void AimingFinger::press(Driver& driver, Vec2 where) {
    _position = where;
    driver.down(where);
}

bool AimingFinger::steer(Driver& driver, const AimDrag& aim, Vec3 direction) {
    const Vec2 wanted = moveTowards(_position, _position + dragTowards(aim, direction), screensPerSecond * tickSeconds);
    // The clamp returns a point within the margins unchanged, so the exact comparison below fails
    // only when the edge cut the step short.
    _position = keptOnScreen(wanted);
    driver.move(_position);
    return _position == wanted;
}

bool AimingFinger::reaches(Vec2 where, const AimDrag& aim, Vec3 direction) {
    // Checks the whole way at once, where steer() sees one step. From x 0.9 with 0.2 to go, the
    // end of 1.1 is clamped to 0.98 and the answer is false.
    const Vec2 end = where + dragTowards(aim, direction);
    return keptOnScreen(end) == end;
}

} // namespace dustmark
