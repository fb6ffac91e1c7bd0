/*
 * Plays the shooter by choosing a direction several times a second and holding the joystick that
 * way. An errand gives the wish: reach an enemy, then a closed chest, then the gates. The hazards
 * around the hero are gathered afresh for each choice, and dodge() bends the wish around them. The
 * hero's position is read from the scene each time, so the bot keeps no state between acts.
 */
#include "playtest/shooter_bot.h"

#include "engine/scene/scene.h"
#include "game/shooter/bullets.h"
#include "game/shooter/enemy.h"
#include "game/shooter/gates.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/shooter_ui.h"
#include "game/shooter/target_controller.h"
#include "game/shooter/thrown.h"
#include "game/shooter/trap.h"
#include "game/topdown/tags.h"
#include "playtest/dodging.h"
#include "playtest/thumb.h"

namespace dustmark {

namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float fightingDistance = 6.5f;

Vec3 heroPosition() {
    return HeroControllerShooter::instance->object().position();
}

// Bullets carry a velocity, while the others count as standing still. A thrown thing is listed at
// its landing place, and left out while it has none.
std::vector<Hazard> hazards() {
    std::vector<Hazard> all;
    const Object& spawned = LevelManager::Instance->object();
    for (const EnemyBullet* bullet : spawned.allInChildren<EnemyBullet>())
        all.push_back({bullet->object().position(), bullet->object().forward() * bullet->Speed, 0.9f});
    for (const Thrown* thrown : spawned.allInChildren<Thrown>())
        if (const std::optional<Vec3> place = thrown->landingPlace())
            all.push_back({*place, {}, thrown->object().find<EnemyBomb>() ? 2.6f : 1.3f});
    for (const Trap* trap : spawned.allInChildren<Trap>())
        all.push_back({trap->object().position(), {}, 1.5f});
    // Axe enemies are kept at a distance of their own, even though the errand may lead towards
    // them.
    for (const Ref<Enemy>& enemy : TargetController::Instance->EnemyList())
        if (enemy->enemyType == Enemy::EnemyTypes::Axe)
            all.push_back({enemy->object().position(), {}, 3});
    return all;
}

// The ray starts 1.2 above the hero and runs parallel to the line between the two positions. The
// first thing it meets must be an enemy, so a wall between them, or more than fightingDistance,
// makes him walk on.
bool isInSight(const Object& enemy) {
    const auto hit =
        physics::sphereCast({heroPosition() + axis::up * 1.2f, normalized(enemy.position() - heroPosition())}, 0.3f,
                            fightingDistance, physics::defaultLayers, Triggers::Ignore);
    return hit && hit->object->tag == tags::Enemy;
}

/// Where it would go if nothing threatened it; zero to stand.
Vec3 errand() {
    if (const Ref<Object> enemy = nearestEnemy(TargetController::Instance->EnemyList(), heroPosition(), infinity))
        return isInSight(*enemy) ? Vec3{} : wayTowards(heroPosition(), enemy->position());
    for (const Ref<Chest>& chest : LevelManager::Instance->Chests)
        if (chest->IsClosed())
            return wayTowards(heroPosition(), chest->object().position());
    // With the gates at z = 50 he heads for z = 49 until he is past 48 and within 1 sideways, then
    // walks straight ahead once the arrow shows.
    const Vec3 gates = Gates::Instance->object().position();
    if (heroPosition().z < gates.z - 2 || std::abs(heroPosition().x - gates.x) > 1)
        return wayTowards(heroPosition(), gates - axis::forward);
    return Gates::Instance->arrowHint->active() ? axis::forward : Vec3{};
}

class ShooterBot : public Bot {
public:
    void act(Driver& driver) override {
        if (driver.tryTap("Advert/Finish"))
            return;
        // Gates are tested first because errand() dereferences them. Under the fade the way is
        // zero, which lets go of the stick.
        const bool inLevel = Gates::Instance && !ShooterUI::Instance->fadeLayer->active();
        const Vec3 way =
            inLevel ? dodge(heroPosition(), HeroControllerShooter::instance->GetHeroSpeed(), errand(), hazards())
                    : Vec3{};
        holdStick(driver, way, reactionSeconds);
    }

    std::optional<Outcome> outcome() const override {
        if (ShooterUI::Instance->winLayer->active())
            return Outcome::Win;
        if (ShooterUI::Instance->loseLayer->active())
            return Outcome::Lose;
        return {};
    }
};

} // namespace

std::unique_ptr<Bot> makeShooterBot() {
    return LevelManager::Instance ? std::make_unique<ShooterBot>() : nullptr;
}

} // namespace dustmark
