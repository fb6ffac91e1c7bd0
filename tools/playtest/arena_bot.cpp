/*
 * Plays by the movement stick alone. At each decision it picks an errand from the pick-ups and
 * rivals of the moment, lets `dodge` bend that wish away from the bullets in flight, and holds the
 * stick that way for a quarter of a second. Nothing is remembered between decisions; all of it is
 * read afresh from the running match.
 */
#include "playtest/arena_bot.h"

#include "engine/scene/scene.h"
#include "game/deathmatch/bullets.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/power_ups.h"
#include "playtest/dodging.h"
#include "playtest/thumb.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float fightingDistance = 5.5f;
/// How far it goes out of its way for a pick-up.
constexpr float detour = 9;

const HeroController& hero() {
    return *HeroController::instance;
}

Vec3 heroPosition() {
    return hero().object().position();
}

std::optional<Vec3> nearestOf(const std::vector<Vec3>& places, float within) {
    const auto away = [](Vec3 place) { return distance(place, heroPosition()); };
    const auto nearest = std::ranges::min_element(places, {}, away);
    // The test for the end comes first because an empty list has no nearest place to measure.
    return nearest != places.end() && away(*nearest) < within ? std::optional{*nearest} : std::nullopt;
}

std::vector<Vec3> usefulPickUps() {
    std::vector<Vec3> places;
    // A health pack counts only while the hero is hurt, any other item only while he holds no
    // power-up.
    for (const Object* root : rootObjects())
        if (const auto* item = root->find<PowerUpItem>())
            if (item->ItemType() == PowerUpTypes::HealthPack ? hero().heroHealth < hero().StartHealth()
                                                             : hero().PowerUpType() == PowerUpTypes::Empty)
                places.push_back(flat(root->position()));
    return places;
}

std::vector<Vec3> rivals() {
    std::vector<Vec3> places;
    // The list holds the hero too, who would otherwise be his own nearest rival.
    for (const EnemyData& entry : EnemyManager::Instance->EnemysDataList())
        if (!entry.isHero && !entry.inReserve)
            places.push_back(entry.trnsfrm->position());
    return places;
}

/// Where it would go if nobody fired at it: to a pick-up, to the nearest rival, or round him.
Vec3 errand() {
    if (const std::optional<Vec3> pickUp = nearestOf(usefulPickUps(), detour))
        return wayTowards(heroPosition(), *pickUp);
    // With no rival in play it heads for the origin.
    const Vec3 rival = nearestOf(rivals(), infinity).value_or(Vec3{});
    if (!hero().Target() || distance(rival, heroPosition()) > fightingDistance)
        return wayTowards(heroPosition(), rival);
    // Aims at the point on a circle of 5.5 round the rival that lies 30 degrees on from the hero's
    // own bearing. As this is worked out anew each time, the point keeps moving ahead of him and
    // he circles.
    return wayTowards(heroPosition(), rival + euler(0, 30, 0) * normalized(heroPosition() - rival) * fightingDistance);
}

std::vector<Hazard> bullets() {
    std::vector<Hazard> all;
    for (const EnemyBullet* bullet : LevelManager::Instance->object().allInChildren<EnemyBullet>())
        all.push_back({bullet->object().position(), bullet->object().forward() * bullet->Speed, 0.9f});
    return all;
}

class ArenaBot : public Bot {
public:
    void act(Driver& driver) override {
        const bool mayMove = matchIsOn() && !hero().isDead();
        holdStick(driver, mayMove ? dodge(heroPosition(), hero().GetHeroSpeed(), errand(), bullets()) : Vec3{},
                  reactionSeconds);
    }

    std::optional<Outcome> outcome() const override {
        // The end of the match counts as a win whatever the hero's place, so this bot never
        // reports a loss.
        return matchIsOver() ? std::optional{Outcome::Win} : std::nullopt;
    }
};

} // namespace

} // namespace dustmark::Deathmatch

std::unique_ptr<dustmark::Bot> dustmark::makeArenaBot() {
    return Deathmatch::GameManager::Instance ? std::make_unique<Deathmatch::ArenaBot>() : nullptr;
}
