/*
 * Runs the player's gunman through a match, with touches and movement on the physics step, aiming
 * and firing on the frame. Ten times a second findBotsInView lists the bots inside a patch of
 * ground that is measured once, at the start. The nearest one in that list with a clear ray
 * becomes his target, and shoot hands the aimed shot to Gunslinger::fire. That routine calls back
 * into launch, continueBurst and onFired, the last of which sets the pause before he can shoot
 * again.
 */
#include "game/deathmatch/hero_controller.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/deathmatch/bullets.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/face_and_cloth.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/main_ui.h"
#include "game/topdown/markers.h"
#include "game/topdown/tags.h"

namespace dustmark::Deathmatch {

namespace {

/// The part of the screen in which he picks his targets.
constexpr std::array<Vec2, 4> viewCorners{{{1.f, 0.77f}, {1.f, 0.23f}, {0.f, 0.23f}, {0.f, 0.77f}}};
constexpr float viewDepth = 100;
constexpr float viewRefreshSeconds = 0.1f;
constexpr float hintDelay = 2;
constexpr float chestHeight = 1;

} // namespace

void HeroController::onStart() {
    _heroState = HeroState::waitInit;
    _groundMark = object().child(5);
    object().get<FaceAndClothController>().UpdateSkins();
    measureView();
    callEvery(viewRefreshSeconds, viewRefreshSeconds, &HeroController::findBotsInView);
}

void HeroController::onPhysicsStep() {
    if (!matchIsOn())
        return;
    watchTouches();
    if (!isDead())
        followJoystick();
}

void HeroController::onUpdate() {
    if (!isInit || isDead())
        return;
    _groundMark->setRotation({});
    if (!matchIsOn())
        return SetStateAndAnim(HeroState::idle);
    if (!firstMove)
        return;
    fight();
    if (isShooting() && _targetShooting)
        showRing(_targetShooting->position() + axis::up * 0.05f);
}

Vec3 HeroController::GetHeroVelocity() const {
    const bool moving = _heroState == HeroState::walk || _heroState == HeroState::shootRun;
    return moving ? normalized(joystickDirection()) * _speedHero : Vec3{};
}

// ---- The movement hint

void HeroController::watchTouches() {
    // exchange gives the state of the step before, so this passes only on the step in which a
    // finger comes down.
    if (std::exchange(isScreenTouched, input().pointerDown()) || !isScreenTouched)
        return;
    _hint.stop();
    MainUI::Instance->SetHelperState(false);
    _hint = startRoutine(showHintAfter(hintDelay));
}

// The finger is looked at once per delay: with 2 seconds, one lifted after 2.5 brings the hint at
// 4.
Routine HeroController::showHintAfter(float delay) {
    do
        co_await seconds(delay);
    while (input().pointerDown());
    // The hint is for the match; the results have no use for it.
    if (!matchIsOver())
        MainUI::Instance->SetHelperState(true);
}

// ---- Who is in view

void HeroController::measureView() {
    // A corner whose ray meets no object named Ground falls back to the world origin. The points
    // are kept as offsets from him but later compared with offsets from the camera rig, so the rig
    // has to stand where he does when this runs.
    for (std::size_t corner = 0; corner < viewCorners.size(); ++corner) {
        const auto hits = physics::raycastAll(Camera::main()->viewportRay(viewCorners[corner]), viewDepth);
        const auto ground = std::ranges::find_if(hits, [](const RayHit& hit) { return hit.object->name == "Ground"; });
        trapezoidPoints[corner] = flat((ground == hits.end() ? Vec3{} : ground->point) - position());
    }
}

// A point is inside when no two edges have it on opposite sides; one on an edge counts as inside.
// With corners at 1 and -1 on x and z, the centre gives +2 for each edge, while x = 3 gives -4 for
// the first and +2 for the second, so it is out. The corners must run round the outline in order.
// Height plays no part.
bool HeroController::isInView(Vec3 point) const {
    const Vec3 fromRig = point - CameraFollow::Instance->object().position();
    bool leftOfOne = false, rightOfOne = false;
    for (std::size_t edge = 0; edge < trapezoidPoints.size(); ++edge) {
        const Vec3 from = trapezoidPoints[edge], to = trapezoidPoints[(edge + 1) % trapezoidPoints.size()];
        const float side = cross(fromRig - to, from - to).y;
        leftOfOne |= side < 0;
        rightOfOne |= side > 0;
    }
    return !(leftOfOne && rightOfOne);
}

void HeroController::findBotsInView() {
    if (!matchIsOn() || isDead())
        return;
    enemysInTrapezoid.clear();
    for (const EnemyData& entry : EnemyManager::Instance->EnemysDataList()) {
        if (entry.isHero || entry.inReserve)
            continue;
        entry.botScript->isInHeroTrapezoid = isInView(entry.trnsfrm->position());
        if (entry.botScript->isInHeroTrapezoid)
            enemysInTrapezoid.push_back(entry.botScript);
    }
}

// ---- Choosing a target

Ref<EnemyBot> HeroController::GetClosestTarget() const {
    Ref<EnemyBot> closest;
    float nearest = infinity;
    for (const Ref<EnemyBot>& bot : enemysInTrapezoid) {
        // The list can be a tenth of a second old, so a bot in it may have died or gone since.
        if (!bot || bot->isDead())
            continue;
        const Vec3 way = bot->object().position() - position();
        if (length(way) >= nearest)
            continue;
        const auto hit = physics::raycast({position() + axis::up * chestHeight, normalized(flat(way))}, length(way));
        // It is enough that the ray meets some bot first, not necessarily this one; anything else
        // in front rules him out.
        if (hit && hit->object->findInParents<EnemyBot>()) {
            closest = bot;
            nearest = length(way);
        }
    }
    return closest;
}

void HeroController::FindEnemyToShot() {
    if (_targetShooting && _targetShooting->get<EnemyBot>().isDead())
        dropTarget();
    if (const Ref<EnemyBot> closest = GetClosestTarget()) {
        const Vec3 place = closest->object().position();
        if (!_targetShooting) {
            _targetShooting = closest->object();
        } else if (distance(position(), _targetShooting->position()) > distance(position(), place)) {
            _targetShooting = closest->object();
            targetCircle->OnSelectionChanged();
        }
        showRing(place + axis::up * 0.1f);
    }
    if (_targetShooting)
        engage();
}

// ---- Firing

bool HeroController::hasLineOfFire(float height) const {
    const Object& target = *_targetShooting;
    const auto hit = physics::raycast(rayTo(target, height), distance(position(), target.position()));
    // A bullet or a force shield met first counts as a clear line too.
    return hit && (hit->object->find<EnemyBot>() || hit->object->tag == tags::Bullet ||
                   contains(hit->object->name, ForceShield::objectName));
}

bool HeroController::CheckShotPossibilityRayCast() const {
    return _targetShooting->get<EnemyBot>().isInHeroTrapezoid && hasLineOfFire(sightHeight);
}

bool HeroController::CheckShotPossibility() const {
    return TopDownHero::CheckShotPossibility() && hasLineOfFire(chestHeight);
}

Gunslinger::Shot HeroController::aimFrom(Vec3 firePoint) const {
    const Vec3 ahead = _targetShooting->get<EnemyBot>().whereToAim(firePoint, bulletSpeed);
    return {firePoint, ahead + axis::up * chestHeight - firePoint};
}

void HeroController::shoot(Vec3 firePoint) {
    // Set before the routine starts: a plain shot has no wait in it and may reach onFired at once,
    // whose pause must not be overwritten.
    _shootingTimePausedInner = infinity; // until it is over
    startRoutine(fire(object(), aimFrom(firePoint), damage));
}

std::optional<Gunslinger::Shot> HeroController::continueBurst() {
    // Time passes between the bullets, so he may have died or lost his target meanwhile. An empty
    // result ends the burst, but fire still spends the charge and sets the pause.
    if (isDead() || !_targetShooting)
        return {};
    const Shot shot = aimFrom(_revolvers.firePoint());
    _revolvers.kick();
    return shot;
}

StraightBullet& HeroController::launch(Shot shot, bool isPellet) {
    const Template prefab = loadTemplate(isPellet ? HeroBullet::pelletPath : HeroBullet::templatePath);
    auto& bullet = StraightBullet::fire<HeroBullet>(prefab, shot.firePoint, shot.direction);
    bullet.Parent = object();
    return bullet;
}

} // namespace dustmark::Deathmatch
