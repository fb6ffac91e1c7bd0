/*
 * Builds a level from JSON text, loads it as a scene and plays it through touches on the fire
 * button. Aiming turns a world point into a finger drag, so cover must be left first, which puts
 * the finger down; lifting it fires. Figures are found by their index among the scene's humans.
 */
#include "support/range_fixture.h"

#include "content/sniper/level_scene.h"
#include "engine/base/text.h"
#include "playtest/marksman.h"

namespace dustmark {

void RangeTest::start(const std::string& figures, const std::string& moreKeys) {
    // The match is on exact text, so an entry written without the space after the colon counts as
    // no leader.
    const bool hasLeader = contains(figures, R"("kind": "target")") || contains(figures, R"("kind": "boss")");
    const char* bystander = R"(, {"kind": "target", "at": [12, 30], "run": [[14, 30], [16, 30]], "halt": 999})";
    const std::string text = fmt::format(R"({{"about": "", "type": "{}", "place": "main_street", {}
        "hero": {{"at": ["perch.deck", 0, 1], "lookAt": [0, 1.6, 28]}}, "figures": [{}{}]}})",
                                         levelType, moreKeys, figures, hasLeader ? "" : bystander);
    if (game.launched())
        game.relaunch();
    registerScene(1000, "range_1", [text](Object& scene) { sniper::buildLevel(scene, "range", text); });
    game.load("range_1");
    game.run(0.5f);
}

Object& RangeTest::figure(int index) {
    return getObject("Level_stuff/human").child(index);
}

Vec3 RangeTest::partOf(int index, std::string_view name) {
    return hitOn(index, name).point;
}

RayHit RangeTest::hitOn(int index, std::string_view name) {
    auto& collider = figure(index).descendant(name).get<Collider>();
    return {collider, collider.object(), collider.bounds().center()};
}

void RangeTest::leaveCover() {
    ASSERT_TRUE(game.runUntil([] { return canTap("HELPER/button"); }));
    finger = *findTapTarget("HELPER/button").point;
    game.down(finger);
    ASSERT_TRUE(game.runUntil([] { return rig().ReadyToAttack; }, 1));
}

void RangeTest::aimAt(Vec3 point) {
    // The drag adds to the finger's last place, so a second aim continues from the first.
    finger += dragTowards(rig(), point - getObject("Operator").position());
    game.move(finger);
    game.run(0.6f);
}

void RangeTest::fireAt(Vec3 point) {
    leaveCover();
    aimAt(point);
    game.up();
}

int RangeTest::heard(std::string_view part) {
    // Taking the sounds also drops those that do not match.
    return std::ranges::count_if(game.takeSounds(), [&](const std::string& path) { return contains(path, part); });
}

} // namespace dustmark
