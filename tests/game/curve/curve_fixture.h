#pragma once

#include "content/sniper/level_scene.h"
#include "engine/input/input.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "playtest/steering_bot.h"
#include "support/level_fixture.h"

namespace dustmark {

/// A curve-bullet challenge, played by touch.
class CurveTest : public LevelTest {
protected:
    /// On a save whose next challenge is that scene; `build` makes one that the game does not have.
    void enterChallenge(const std::string& scene, const Builder& build = {}) {
        if (game.launched())
            game.relaunch();
        if (build)
            registerScene(1001, scene, build);
        Save save;
        save.currLevel = 16;
        save.CurveBulletDataChalange.emplace_back(1, 16, ChalengeDataDescription::TypeChalange::Curve_bullet, scene);
        writeSave(save);
        game.load(scene);
        game.run(0.5f);
    }

    /// On the main street, with these entries of a level file.
    void enterRange(const std::string& figures, const std::string& props = {}) {
        const std::string text = fmt::format(R"({{"about": "", "type": "curve", "place": "main_street",
            "hero": {{"at": ["perch.deck", 0, 1], "lookAt": [0, 1.2, 24], "range": 30}},
            "figures": [{}], "props": [{}]}})",
                                             figures, props);
        enterChallenge("curve_range_1", [text](Object& scene) { sniper::buildLevel(scene, "range", text); });
    }

    static SlowmoBulletFlyController& flight() { return *SlowmoBulletFlyController::Instanse; }
    static bool isLaunched() { return SlowmoBulletFlyController::Instanse && flight().IsStarted(); }

    void pressFire() {
        game.tapWhenReady("HELPER/button");
        ASSERT_TRUE(game.runUntil(isLaunched, 1));
    }
    /// Returns when the bullet can be steered.
    void launch() {
        pressFire();
        ASSERT_TRUE(game.runUntil([] { return flight().IsEndAnim(); }, 3));
    }
    /// Until the bullet has come to the point, or has stopped.
    void steerTo(Vec3 point) {
        while (isLaunched() && distance(flight().bullet->position(), point) > 0.3f)
            _finger.steerTowards(game, point);
        if (input().pointerDown())
            game.up();
    }
    void awaitEndOfShot() {
        ASSERT_TRUE(game.runUntil([] { return !level().SlowBulletBonusLevelStart; }, 15));
    }

private:
    SteeringFinger _finger;
};

} // namespace dustmark
