/*
 * Each test starts tweens on a box, lets simulated time pass with runFor or tick, and compares the
 * box's pose and the order of the callbacks with values worked out by hand. Callbacks made by note
 * append words to one shared list, so a missing, repeated or misplaced call shows up in the
 * comparison. Most expected positions rest on linear easing, where the share of time passed is the
 * share of the way.
 */
#include "engine/tween/tween.h"

#include "support/world_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    Tween slideTo(float x, float seconds) { return tween::localMoveX(box, x, seconds).ease(Ease::Linear); }
    float x() const { return box.localPosition().x; }
    std::function<void()> note(std::string word) {
        // The word is captured by value because the callback runs long after note has returned.
        return [this, word] { notes.push_back(word); };
    }

    Object& box = createObject("Box");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, BeginsAfterItsDelayFromTheValueFoundThenAndSurvivesDeactivation) {
    const Tween move = tween::move(box, {10, 0, 0}, 1).delay(0.5f).onStart(note("start")).onComplete(note("end"));
    runFor(0.25f);
    // The delay has 0.25 s left here, so the tween must set out from 2 and not from the 0 at which
    // it was created.
    box.setPosition({2, 0, 0});
    box.setActive(false);
    runFor(0.75f);
    // One second has passed, half of it after the delay: 1 - 0.5 * 0.5 = 0.75 of the way from 2 to
    // 10 is 8.
    EXPECT_NEAR(x(), 8, 1e-3f); // out-quad
    runFor(0.5f);
    EXPECT_EQ(x(), 10);
    EXPECT_FALSE(move.active());
    EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, OnlyUnscaledOnesRunAtTimeScaleZeroAndTheShortestUpdatesOnce) {
    time().scale = 0;
    slideTo(1, 0.1f);
    tween::localMoveY(box, 1, 0.1f).unscaled();
    // A duration of zero still gives one update, with the end value, even though scaled time
    // stands still.
    tween::value(box, 0.f, 1.f, 0, [this](float value) { notes.push_back(fmt::format("{}", value)); });
    runFor(0.2f);
    EXPECT_EQ(box.localPosition(), Vec3(0, 1, 0));
    EXPECT_THAT(notes, ElementsAre("1"));
}

TEST_F(TweenTest, Loops) {
    struct Case {
        Tween::Loop kind;
        float inSecondPass, atEnd;
    };
    // After 1.25 s a quarter of the second pass is done, one unit of four: Restart counts it from
    // 0, Yoyo back from 4, and Incremental onwards from 4.
    for (const auto& [kind, inSecondPass, atEnd] :
         {Case{Tween::Loop::Restart, 1, 4}, Case{Tween::Loop::Yoyo, 3, 0}, Case{Tween::Loop::Incremental, 5, 8}}) {
        // A tween starts from where it finds the box, so the previous case has to be undone.
        box.setLocalPosition({});
        slideTo(4, 1).loops(2, kind);
        runFor(1.25f);
        EXPECT_NEAR(x(), inSecondPass, 1e-3f);
        runFor(1);
        EXPECT_EQ(x(), atEnd);
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAndEveryPassInOneLongTick) {
    // Within a pass both slides of the first step start at 0, the callback and the last slide at
    // 0.3. Steps take effect by start time, and equal starts in the order of adding, so in one
    // long tick "first" comes before "begin", which was also set at 0 but added later. The
    // callback sees x at 1 because the last slide has not run yet, in the second pass as in the
    // first.
    tween::sequence(box)
        .append(slideTo(1, 0.1f).onComplete(note("first")))
        .join(tween::localMoveY(box, 5, 0.2f))
        .appendInterval(0.1f)
        .appendCallback([this] { notes.push_back(fmt::format("at {} {}", x(), box.localPosition().y)); })
        .append(slideTo(3, 0.1f))
        .insertCallback(0, note("begin"))
        .loops(2)
        .onComplete(note("end"));
    time().scale = 100;
    tick();
    EXPECT_THAT(notes, ElementsAre("first", "begin", "at 1 5", "first", "begin", "at 1 5", "end"));
    EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    // One pass takes 2 s. At 2.5 s the way back is halfway from 10 to 2, at 3.5 s halfway from 2
    // to 0, and by 4.5 s it is over.
    tween::sequence(box).append(slideTo(2, 1)).append(slideTo(10, 1)).loops(2, Tween::Loop::Yoyo);
    runFor(2.5f);
    EXPECT_NEAR(x(), 6, 1e-3f);
    runFor(1);
    EXPECT_NEAR(x(), 1, 1e-3f);
    runFor(1);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, KillCompleteAndRewind) {
    slideTo(4, 1).id("slide").onComplete(note("killed"));
    runFor(0.5f);
    // Killing leaves the box where it is, at 2, and does not call onComplete.
    tween::kill("slide");
    runFor(1);
    EXPECT_NEAR(x(), 2, 1e-3f);

    slideTo(6, 1).delay(5).onComplete(note("completed"));
    // Completing jumps to the end even though the delay of 5 s has barely begun, and does call
    // onComplete.
    tween::complete(box);
    EXPECT_EQ(x(), 6);

    // The second punch begins while the first has already displaced the box. Rewinding must
    // therefore end at 6, not at the displaced place that the second one found.
    for (int punches = 0; punches < 2; ++punches) {
        tween::punchPosition(box, axis::right, 1).onComplete(note("rewound"));
        tick(2);
    }
    tween::rewind(box);
    runFor(2);
    EXPECT_EQ(x(), 6);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, AComponentIsNotItsObject) {
    struct Gauge : Component {
        float level = 0;
    };
    auto& gauge = box.add<Gauge>();
    tween::field(gauge, gauge.level, 1, 1);
    // The gauge belongs to the box, yet its tween has the component as its target and must go on.
    tween::kill(box);
    EXPECT_TRUE(tween::isTweening(gauge));
    EXPECT_FALSE(tween::isTweening(box));
}

TEST_F(TweenTest, CallbacksMayKillStartDestroyAndFail) {
    Object& other = createObject("Other");
    Tween self = slideTo(1, 0).onComplete(note("killed itself"));
    // The lambda refers to self, which has to live until the ticks below are done. The kill comes
    // in the only update, before onComplete could be called.
    self.onUpdate([&] { self.kill(); });
    // The first callback destroys the sequence's own target, so the second must not run, nor the
    // one below that is owned by the same object.
    tween::sequence(other).appendCallback([&] { destroyNow(other); }).appendCallback(note("target gone"));
    tween::after(box, 0, note("owner gone")).ownedBy(other);
    tween::after(box, 0, [this] { tween::after(box, 0, note("started")); });
    // Three ticks may yield only one error, so a tween whose callback failed must not go on to
    // fail at each tick.
    slideTo(1, 1).onUpdate([] { fail("broken"); });
    tick(3);
    EXPECT_THAT(notes, ElementsAre("started"));
    EXPECT_THAT(takeEngineErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TweenTest, PosesPassThroughTheRightPlaces) {
    box.setAngles({0, 350, 0});
    // The short way from 350 to 30 degrees is 40 degrees through zero, with 10 in the middle; the
    // long way would pass 190.
    tween::rotate(box, euler(0, 30, 0), 1).ease(Ease::Linear);
    tween::jump(box, {4, 0, 0}, 3, 1, 1);
    runFor(0.5f);
    EXPECT_NEAR(box.angles().y, 10, 0.01f);
    EXPECT_LT(distance(box.position(), Vec3{2, 3, 0}), 1e-3f);
    runFor(0.5f);

    tween::shakePosition(box, 0.6f, {13, 0, 0}, 10, 0);
    // Collects the offsets from the resting place at every tick: the shake must reach far to both
    // sides along x, leave y untouched and end exactly where it began.
    Bounds visited;
    while (tween::isTweening(box)) {
        tick();
        visited.include(box.position() - Vec3{4, 0, 0});
    }
    EXPECT_LT(visited.min.x, -9);
    EXPECT_GT(visited.max.x, 9);
    EXPECT_EQ(visited.size().y, 0);
    EXPECT_EQ(box.position(), Vec3(4, 0, 0));
}

} // namespace
} // namespace dustmark
