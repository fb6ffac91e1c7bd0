#pragma once

#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/core/game_controller.h"
#include "support/game_fixture.h"

namespace dustmark {

/// A sniper level on the main street with the figures that the test asks for, played by touch.
class RangeTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// `figures` are entries of a level file, and `moreKeys` further keys of the level, each with a comma after it.
    /// A target who never fires stands out of the way, as the last figure, unless the entries have a target or boss.
    void start(const std::string& figures, const std::string& moreKeys = {});

    static GameController& level() { return *GameController::gameController; }
    static CameraControll& rig() { return *level().CameraController(); }
    static HeroController& hero() { return *level().HeroController(); }
    /// By its place in the file.
    static Object& figure(int index);
    static Human& human(int index) { return figure(index).get<Human>(); }
    /// The middle of a figure's collider of that name.
    static Vec3 partOf(int index, std::string_view name);
    static RayHit hitOn(int index, std::string_view name);

    /// Presses the fire button as soon as it is there, and waits for the zoom.
    void leaveCover();
    /// Drags the finger that is down until the view rests on the point.
    void aimAt(Vec3 point);
    /// Leaves cover, aims and lets go.
    void fireAt(Vec3 point);
    /// Raises the alarm and hits nobody.
    void fireIntoTheAir() { fireAt({0, 10, 30}); }
    /// The times that a sound whose path contains `part` has begun since the last call.
    int heard(std::string_view part);

    /// The "type" of the level that `start` builds.
    std::string levelType = "sniper";
    Vec2 finger;
};

} // namespace dustmark
