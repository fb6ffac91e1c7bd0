/*
 * Plays a rifle level as a cycle of waiting, turning and shooting. Each act picks a mark and
 * either turns the view from cover, or presses and holds a finger to aim. While that finger is
 * down, shootFrom() steers it tick by tick and asks isTimeToFire() whether to let go. Marks are
 * chosen anew each tick, so the aim can pass to somebody else in the middle of a shot.
 */
#include "playtest/sniper_bot.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"
#include "playtest/marksman.h"

namespace dustmark {
namespace {

constexpr float reactionSeconds = 0.25f;
/// After aiming for this long any part of the mark will do, and after twice as long it gives up.
constexpr float patienceSeconds = 1.5f;
/// A drag from here touches no button.
constexpr Vec2 openGround{0.5f, 0.55f};

/// Goes out for one shot at a time, and waits in cover while nobody can be hit.
class SniperBot : public Bot {
public:
    std::optional<Outcome> outcome() const override { return levelOutcome(); }

    void act(Driver& driver) override {
        driver.run(reactionSeconds);
        const std::optional<Vec2> button = findTapTarget("HELPER/button").point;
        const std::optional<Mark> mark = chooseMark({pivot(), sight().direction});
        // Those who hide show themselves only after a first shot.
        if (!mark && level().IsAttempt() && !rig().ReadyToAttack)
            return;

        // Already out of cover, he needs no button and aims from open ground. Otherwise the finger
        // starts on the button, and if it could not drag as far as the mark from there, the view
        // is turned first.
        if (rig().ReadyToAttack)
            shootFrom(driver, openGround);
        else if (button && mark && !AimingFinger::reaches(*button, rig(), mark->point() - pivot()))
            turnInCover(driver, mark->point() - pivot());
        else if (button)
            shootFrom(driver, *button);
    }

private:
    static GameController& level() { return *GameController::gameController; }
    static CameraControll& rig() { return *level().CameraController(); }
    static Vec3 pivot() { return rig().object().parent()->position(); }
    static Ray sight() { return rig().GetMainCamera().viewportRay({0.5f, 0.5f}); }

    // Turns for half a second at most, then lifts the finger; the next act judges the reach again.
    void turnInCover(Driver& driver, Vec3 direction) {
        _finger.press(driver, openGround);
        for (float spent = 0; spent < 2 * reactionSeconds; spent += tickSeconds)
            _finger.steer(driver, rig(), direction);
        driver.up();
    }

    void shootFrom(Driver& driver, Vec2 where) {
        _finger.press(driver, where);
        std::optional<Mark> before;
        Vec3 pointBefore;
        // The level may end or pause while the finger is down, so both are tested every tick.
        for (float aimed = 0; rig().StartToShot && !rig().LevelEnd && !level().pause; aimed += tickSeconds) {
            const std::optional<Mark> mark = chooseMark(sight());
            if (isTimeToFire(mark, aimed))
                break;
            if (!mark) {
                // Time must pass even without a mark, or the loop would spin on an unchanging
                // scene.
                driver.tick();
                continue;
            }
            const Vec3 point = mark->point();
            // A speed is taken when the same part was marked before. A jump from one mark to
            // another would otherwise look like a very fast movement.
            const Vec3 velocity = before && before->part == mark->part ? (point - pointBefore) / tickSeconds : Vec3{};
            before = mark;
            pointBefore = point;
            // Aims ahead by the view's lag: at a lag of 0.12 seconds, a mark moving at 3 metres
            // per second is led by 0.36 metres.
            _finger.steer(driver, rig(), point + velocity * viewLag() - sight().origin);
        }
        driver.up();
    }

    /// Seconds by which the rifle's inertia keeps the view behind the finger.
    static float viewLag() { return 1 / level().HeroController()->RifleTemplate().weight + tickSeconds; }

    bool isTimeToFire(const std::optional<Mark>& mark, float aimed) {
        // Counts unbroken readiness, so this must be called once per tick; one unready tick starts
        // it over.
        _readyFor = rig().ReadyToAttack ? _readyFor + tickSeconds : 0;
        // Stands before the patience tests, so even a shot given up on is held back while a
        // civilian is endangered.
        if (_readyFor < reactionSeconds || endangersCivilian(sight()))
            return false;
        if (aimed > 2 * patienceSeconds)
            return true;
        // Up to 1.5 seconds the sight must be on the centre, then a hit on the mark is enough, and
        // past 3 seconds he fires without one.
        const Collider* hit = mark ? partHitBy(sight(), *mark) : nullptr;
        return hit && (aimed > patienceSeconds || isOnCentre(*mark));
    }

    static bool isOnCentre(const Mark& mark) {
        constexpr float slack = 0.09f;
        // The distance from the line of sight to the mark's centre, so the slack is the same at
        // any range.
        return length(projectOnPlane(mark.point() - sight().origin, sight().direction)) < slack;
    }

    AimingFinger _finger;
    float _readyFor = 0;
};

} // namespace

std::unique_ptr<Bot> makeSniperBot() {
    const Ref<GameController> level = GameController::gameController;
    return level && level->gameType == GameTypes::Sniper ? std::make_unique<SniperBot>() : nullptr;
}

// Needs a running level controller, as it is dereferenced unchecked. A victory window takes
// precedence over either defeat window.
std::optional<Outcome> levelOutcome() {
    const MainUI& canvas = *GameController::gameController->MainUI;
    if (canvas.winWindows->active())
        return Outcome::Win;
    if (canvas.loseWindows->active() || canvas.loseWindowsEscape->active())
        return Outcome::Lose;
    return {};
}

} // namespace dustmark
