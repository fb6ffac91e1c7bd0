#include "playtest/weapon_bots.h"

#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "playtest/marksman.h"
#include "playtest/sniper_bot.h"

namespace dustmark {
namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float patienceSeconds = 2;
/// By which the view and the weapon trail the finger.
constexpr float lagSeconds = 0.1f;
/// A drag from here touches no button.
constexpr Vec2 openGround{0.5f, 0.55f};

GameController& level() {
    return *GameController::gameController;
}

Ray sight() {
    return Camera::main()->viewportRay({0.5f, 0.5f});
}

/// Keeps to one mark for as long as it is worth a bullet, and takes a moment to find the next.
class Tracker {
public:
    /// For every tick. Where the mark will be in that many seconds; nothing between two marks.
    std::optional<Vec3> ahead(float seconds) {
        const std::optional<Mark> best = chooseMark(sight());
        const bool same = best && _mark && best->object == _mark->object;
        _known = same ? _known + tickSeconds : 0;
        _mark = best;
        if (!best)
            return {};
        const Vec3 place = best->object->position();
        const Vec3 velocity = (place - std::exchange(_place, place)) / tickSeconds;
        return _known < reactionSeconds ? std::nullopt : std::optional{best->point() + velocity * seconds};
    }

    bool hasMark() const { return _mark.has_value(); }

private:
    std::optional<Mark> _mark;
    Vec3 _place;
    float _known = 0;
};

bool sweepEndangersCivilian(Vec3 point) {
    constexpr int steps = 40;
    const Ray from = sight();
    for (int step = 0; step <= steps; ++step) {
        const Vec3 way = lerp(from.direction, normalized(point - from.origin), static_cast<float>(step) / steps);
        if (endangersCivilian({from.origin, normalized(way)}))
            return true;
    }
    return false;
}

/// One press of the finger, which sweeps from mark to mark.
class Burst {
public:
    /// Takes a tick. False when no mark is left, or a civilian is in the way.
    bool sweep(Driver& driver, AimingFinger& finger, const AimDrag& aim) {
        const std::optional<Vec3> point = _tracker.ahead(lagSeconds);
        _held += tickSeconds;
        if (point)
            return !sweepEndangersCivilian(*point) && finger.steer(driver, aim, *point - sight().origin);
        driver.tick();
        return _tracker.hasMark() || _held < patienceSeconds / 2;
    }

private:
    Tracker _tracker;
    float _held = 0;
};

class WeaponBot : public Bot {
public:
    std::optional<Outcome> outcome() const override { return levelOutcome(); }

protected:
    /// One tick of the burst, or its end.
    void keepFiring(Driver& driver, const AimDrag& aim, bool armed) {
        if (armed && !level().LevelEnd() && !level().pause && burst->sweep(driver, finger, aim))
            return;
        burst.reset();
        driver.up();
    }

    AimingFinger finger;
    std::optional<Burst> burst;
};

class CoverBot : public WeaponBot {
protected:
    static CameraControll& rig() { return *level().CameraController(); }

    /// Looks at a mark from cover first, and then presses the fire button. False when he stays in cover.
    bool stepUp(Driver& driver) {
        driver.run(reactionSeconds);
        const std::optional<Vec2> button = findTapTarget("HELPER/button").point;
        const std::optional<Mark> mark = chooseMark({rig().endPoint->position(), sight().direction});
        // Those who hide show themselves only after a first shot.
        if (!button || (!mark && level().IsAttempt()))
            return false;
        if (mark)
            turnInCover(driver, mark->point());
        finger.press(driver, *button);
        return true;
    }

private:
    void turnInCover(Driver& driver, Vec3 point) {
        finger.press(driver, openGround);
        for (float spent = 0; spent < 2 * reactionSeconds; spent += tickSeconds)
            finger.steer(driver, rig(), point - sight().origin);
        driver.up();
        // Letting go sends the hero to cover a moment later, where he is already.
        driver.run(reactionSeconds);
    }
};

/// For the gatling gun and the twin revolvers.
class QuickFireBot : public CoverBot {
    void act(Driver& driver) override {
        if (burst)
            keepFiring(driver, rig(), rig().ReadyToAttack);
        else if (stepUp(driver))
            burst = Burst{};
    }
};

class CannonBot : public CoverBot {
    void act(Driver& driver) override {
        if (!stepUp(driver))
            return;
        constexpr float flightSeconds = 0.45f, slack = 0.15f;
        Tracker tracker;
        for (float aimed = 0; aimed < patienceSeconds && rig().ReadyToAttack; aimed += tickSeconds) {
            const std::optional<Vec3> point = tracker.ahead(lagSeconds + flightSeconds);
            if (!point) {
                driver.tick();
                continue;
            }
            // At the chest: a ball that misses the head flies on too far.
            const Vec3 way = *point - axis::up * 0.4f - sight().origin;
            if (aimed > 2 * reactionSeconds && length(projectOnPlane(way, sight().direction)) < slack)
                break;
            finger.steer(driver, rig(), way);
        }
        driver.up();
        driver.run(flightSeconds);
    }
};

class FirstPersonBot : public WeaponBot {
public:
    void act(Driver& driver) override {
        if (burst) {
            keepFiring(driver, *EntitiesLocator::Instance().cameraControllFps, true);
            return;
        }
        driver.run(reactionSeconds);
        if (level().LevelEnd() || (!chooseMark(sight()) && level().IsAttempt()))
            return;
        finger.press(driver, openGround);
        burst = Burst{};
    }
};

} // namespace

std::unique_ptr<Bot> makeWeaponBot() {
    if (!GameController::gameController)
        return nullptr;
    switch (level().gameType) {
    case GameTypes::Gatling:
    case GameTypes::Pistol: return std::make_unique<QuickFireBot>();
    case GameTypes::Cannon: return std::make_unique<CannonBot>();
    case GameTypes::Bonus: return std::make_unique<FirstPersonBot>();
    default: return nullptr;
    }
}

} // namespace dustmark
