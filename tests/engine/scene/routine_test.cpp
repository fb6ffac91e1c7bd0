/*
 * Runs coroutines on a component and records the frame in which they get past a wait. The world
 * makes 60 ticks a second, so waits in seconds turn into exact frame numbers. Routines and delayed
 * calls are also ended, broken or cancelled part-way, to check that the others go on.
 */
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
public:
    std::vector<std::int64_t> frames;
    bool ready = false;
    int steps = 0;

    void mark() { frames.push_back(time().frame); }

    Routine waitAndMark(Wait wait) {
        co_await wait;
        mark();
    }

    Routine everyKindOfWait() {
        mark();
        co_await waitAndMark(nextFrame());
        co_await waitAndMark(endOfFrame());
        co_await waitAndMark(seconds(1));
        co_await until([this] { return ready; });
        mark();
    }

    Routine interrupted(std::function<void()> interruption) {
        co_await nextFrame();
        interruption();
        mark();
        co_await nextFrame();
        mark();
    }

private:
    void onPhysicsStep() override { ++steps; }
};

class Routines : public WorldTest {
protected:
    Worker& worker = createObject("worker").add<Worker>();
};

TEST_F(Routines, RunAtOnceAndResumeWhenTheirWaitIsOver) {
    const RoutineHandle handle = worker.startRoutine(worker.everyKindOfWait());
    tick(70);
    EXPECT_TRUE(handle);
    worker.ready = true;
    tick();
    // Marks at once in frame 0; next frame and end of frame both fall in 1; one second later is
    // 61; ready is set after tick 70, so 71.
    EXPECT_THAT(worker.frames, ElementsAre(0, 1, 1, 61, 71));
    EXPECT_FALSE(handle);
}

TEST_F(Routines, OnlyRealSecondsPassAtTimeScaleZero) {
    time().scale = 0;
    worker.startRoutine(worker.waitAndMark(seconds(0.1f)));
    worker.startRoutine(worker.waitAndMark(realSeconds(0.5f)));
    runFor(1);
    EXPECT_THAT(worker.frames, ElementsAre(30));
    EXPECT_EQ(worker.steps, 0);
}

TEST_F(Routines, MayEndThemselvesOrTheirOwnerAndRunOnToTheNextWait) {
    const std::function<void(Worker&)> endings[] = {
        [](Worker& self) { self.stopRoutines(); },
        [](Worker& self) { self.object().setActive(false); },
        [](Worker& self) { destroyNow(self.object()); },
    };
    for (const auto& ending : endings) {
        Worker& self = createObject("self").add<Worker>();
        self.startRoutine(self.interrupted([&] { ending(self); }));
        tick();
        // Waking the object again must not bring the ended routine back: its one mark is the rest
        // of the step that ended it.
        self.object().setActive(true);
        tick(3);
        EXPECT_EQ(self.frames.size(), 1u);
    }
}

TEST_F(Routines, AnErrorEndsOnlyTheRoutineThatMadeIt) {
    worker.startRoutine(worker.interrupted([] { fail("broken"); }));
    worker.startRoutine(worker.waitAndMark(nextFrame()));
    tick(3);
    EXPECT_THAT(worker.frames, ElementsAre(1));
    EXPECT_THAT(takeEngineErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, DelayedCallsSurviveDeactivationButNotCancellingOrDestruction) {
    worker.callAfter(0.5f, &Worker::mark);
    worker.callEvery(1, 1, [this] { worker.mark(); });
    worker.object().setActive(false);
    tick(40);
    worker.callAfter(0.1f, &Worker::mark);
    // Cancels by method, so the repeating call stays: it is a lambda, even though it marks too.
    worker.cancelCalls(&Worker::mark);
    // Due at frame 40 + 90 = 130, after the repeats at 60 and 120 and before the one at 180.
    destroy(worker.object(), 1.5f);
    runFor(4);
    EXPECT_THAT(worker.frames, ElementsAre(30, 60, 120));
}

TEST_F(Routines, SlowMotionWithAShorterStepKeepsTheStepRate) {
    tick(61);
    EXPECT_EQ(std::exchange(worker.steps, 0), 50);
    time().scale = 0.01f;
    // The step shrinks as much as the game's time does, so a second of ticks still holds about 50
    // steps.
    time().physicsStep *= 0.01f;
    tick(60);
    EXPECT_NEAR(worker.steps, 50, 1);
}

} // namespace
} // namespace dustmark
