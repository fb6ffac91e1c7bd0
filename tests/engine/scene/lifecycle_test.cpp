/*
 * Runs ticks and scene loads in a test world and compares what components were told with the exact
 * order expected. Components write their callbacks into a shared list, and hooks set by a test let
 * them change the object tree from inside a callback. Emptying the list between steps keeps a
 * comparison to the calls since the last one. Further tests cover lookup, transforms under moving
 * parents, cloning, and events whose subscribers change while they are raised.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Story = std::vector<std::string>;

/// Writes down every callback that it gets.
class Witness : public Component {
public:
    Witness(Story& story, int order = 0) : _story(&story), _order(order) {}

    int order() const override { return _order; }
    // The hooks run after the note of their callback, so whatever a hook sets off is told after
    // it. Empty functions stand as defaults because calling an unset std::function throws.
    std::function<void()> whenCreated = [] {};
    std::function<void()> whenUpdated = [] {};
    std::function<void()> whenDestroyed = [] {};
    int score = 0;

private:
    void note(const char* what) { _story->push_back(name() + " " + what); }
    void onCreate() override {
        note("created");
        whenCreated();
    }
    void onEnable() override { note("enabled"); }
    void onStart() override { note("started"); }
    void onUpdate() override { whenUpdated(); }
    void onDisable() override { note("disabled"); }
    void onDestroy() override {
        note("destroyed");
        whenDestroyed();
    }
    void onQuit() override { note("quit"); }

    Story* _story;
    int _order;
};

class Lifecycle : public WorldTest {
protected:
    ~Lifecycle() override { relaunch(); } // the witnesses write into `story` to the last
    // Hands the story over and leaves an empty one, so the next check sees only what came after
    // this call.
    Story told() { return std::exchange(story, {}); }

    void show(int index) {
        const auto load = loadScene(index);
        ASSERT_TRUE(runUntil([&] { return load->done; }));
    }

    Story story;
};

TEST_F(Lifecycle, WhatLeavesADyingTreeLivesOnAndWhatJoinsItDies) {
    Object& wreck = createObject("wreck");
    Witness& captain = wreck.add<Witness>(story);
    const Ref<Witness> rescued = wreck.addChild("rescued").add<Witness>(story);
    const Ref<Witness> boarder = createObject("boarder").add<Witness>(story);
    // Runs in the middle of the destruction, when wreck and rescued have both been disabled but
    // rescued has not been destroyed yet.
    captain.whenDestroyed = [&] {
        rescued->object().setParent({});
        boarder->object().setParent(wreck);
    };
    tick();
    told();

    destroyNow(wreck);
    // The tree is disabled as a whole before its first destruction. Moved out, rescued is enabled
    // again; moved in, boarder is disabled and destroyed, though it was no part of the tree when
    // destroyNow began.
    EXPECT_THAT(told(), ElementsAre("wreck disabled", "rescued disabled", "wreck destroyed", "rescued enabled",
                                    "boarder disabled", "boarder destroyed"));
    EXPECT_TRUE(rescued && rescued->running());
    EXPECT_FALSE(boarder);
}

TEST_F(Lifecycle, AnInstanceWakesParentsFirstAndStartsLater) {
    Object& parent = spawn("parent", [&](Object& root) {
        // The child's witness is added first, yet the parent is told first below: the order
        // follows the tree. Nothing is told until this function has returned.
        root.addChild("child").add<Witness>(story);
        root.add<Witness>(story);
        Object& hidden = root.addChild("hidden");
        hidden.setActive(false);
        hidden.add<Witness>(story);
        EXPECT_THAT(story, ElementsAre());
    });
    EXPECT_THAT(told(), ElementsAre("parent created", "parent enabled", "child created", "child enabled"));
    tick();
    EXPECT_THAT(told(), ElementsAre("parent started", "child started"));

    parent.child("child").setActive(false);
    parent.child("child").setActive(true);
    // Takes effect within the next tick, so the parent still counts as alive on the following
    // line.
    destroy(parent);
    EXPECT_TRUE(parent.alive());
    tick();
    EXPECT_THAT(told(), ElementsAre("child disabled", "child enabled", "parent disabled", "child disabled",
                                    "parent destroyed", "child destroyed"));
}

TEST_F(Lifecycle, ASceneIsTornDownBeforeTheNextIsCreatedAndKeptObjectsAndSettingsStay) {
    registerScene(1, "first", [&](Object& scene) {
        scene.addChild("old").add<Witness>(story);
        Object& kept = scene.addChild("kept");
        // `kept` is a reference, so the capture refers to the object itself and holds after this
        // function has returned, when the callback runs.
        kept.add<Witness>(story).whenCreated = [&kept] { keepAcrossScenes(kept); };
    });
    registerScene(2, "second", [&](Object& scene) {
        scene.addChild("late").add<Witness>(story);
        // Order -1 comes before the default 0, so early is created and started ahead of late
        // although it was added after it.
        scene.addChild("early").add<Witness>(story, -1);
    });
    show(1);
    told();
    time().scale = 0.5f;
    time().physicsStep = 0.01f;
    physics::setGravity({0, -2, 0});
    show(2);
    EXPECT_EQ(time().scale, 0.5f);
    EXPECT_EQ(time().physicsStep, 0.01f);
    EXPECT_EQ(physics::gravity(), Vec3(0, -2, 0));
    EXPECT_THAT(told(), ElementsAre("old disabled", "old destroyed", "early created", "early enabled", "late created",
                                    "late enabled", "early started", "late started"));
    EXPECT_EQ(activeScene().name, "second");
    EXPECT_TRUE(findObject("kept"));
    EXPECT_THROW(loadScene(3), EngineError);

    destroyNow(getObject("late"));
    destroyNow(getObject("early"));
    told();
    relaunch();
    EXPECT_THAT(told(), ElementsAre("kept quit", "kept disabled", "kept destroyed"));
}

TEST_F(Lifecycle, AnObjectThatHidesItselfAtCreationIsNeitherEnabledNorStarted) {
    spawn("shy", [&](Object& root) {
        // Runs while the tree is being woken. By the child's turn its parent is inactive, so the
        // child is not even told of its creation.
        root.add<Witness>(story).whenCreated = [&root] { root.setActive(false); };
        root.addChild("child").add<Witness>(story);
    });
    tick();
    EXPECT_THAT(told(), ElementsAre("shy created"));
}

TEST_F(Lifecycle, AnExpiredReferenceIsReportedAndTheFrameGoesOn) {
    registerScene(1, "empty", [](Object&) {});
    const Ref<Witness> victim = createObject("victim").add<Witness>(story);
    victim->score = 7;
    // The hook holds its own copy of the reference. Using it after the destruction throws inside
    // the update, which is reported under the path holder/careless and does not keep next from its
    // update.
    createObject("holder").addChild("careless").add<Witness>(story).whenUpdated = [victim] { ++victim->score; };
    int updates = 0;
    createObject("next").add<Witness>(story).whenUpdated = [&] { ++updates; };

    destroyNow(victim->object());
    tick();
    EXPECT_FALSE(victim);
    // A destroyed component can still be read through peek; after the scene change at the end of
    // this test the same call gives null.
    EXPECT_EQ(victim.peek()->score, 7);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(takeEngineErrors(), ElementsAre(HasSubstr("holder/careless")));

    // Otherwise careless would raise its error again in the ticks that load the scene.
    destroyNow(getObject("holder"));
    show(1);
    // A new component may take the memory of the old one; the old reference must not come alive
    // with it.
    createObject("reusesTheSlot").add<Witness>(story);
    EXPECT_FALSE(victim);
    EXPECT_EQ(victim.peek(), nullptr);
}

TEST_F(Lifecycle, AComponentOnNoObjectTestsFalseGetsNoCallbacksAndStaysUsable) {
    Witness loose(story);
    const Ref<Witness> held = loose;
    loose.whenUpdated = [&] { ++loose.score; };
    tick(2);
    EXPECT_FALSE(held);
    EXPECT_EQ(held.peek(), &loose);
    // Throws before the increment, so the score is still 0 and the next line makes it 1. Had
    // either tick called the update hook, it would be more.
    EXPECT_THROW(++held->score, EngineError);
    EXPECT_EQ(++loose.score, 1);
    EXPECT_THAT(told(), ElementsAre());
}

TEST_F(Lifecycle, LookupSeesInactiveChildrenButNotAnInactiveScene) {
    Object& level = createObject("Level");
    Object& figure = level.addChild("human").addChild("figure");
    figure.add<Witness>(story);
    EXPECT_EQ(findObject("human/figure"), &figure);
    level.child("human").setActive(false);
    // A search from a given object takes in inactive children; the searches of the whole scene
    // below pass over them unless asked to include them.
    EXPECT_EQ(level.findChild("human/figure"), &figure);
    EXPECT_EQ(findObject("figure"), nullptr);
    EXPECT_EQ(findFirst<Witness>(), nullptr);
    EXPECT_EQ(findAll<Witness>(Inactive::Include).size(), 1u);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    Object& carrier = createObject("carrier");
    carrier.setPose({1, 2, 3}, euler(0, 90, 0));
    carrier.setLocalScale(2);
    Object& hat = carrier.addChild("hat", {0, 0, 1});
    // Scaled by 2, (0, 0, 1) becomes (0, 0, 2); the turn of 90 degrees about y takes that to (2,
    // 0, 0), and the carrier's place makes it (3, 2, 3).
    EXPECT_LT(distance(hat.position(), Vec3{3, 2, 3}), 1e-5f);

    hat.setParent(nullptr);
    carrier.translate({5, 0, 0});
    EXPECT_LT(distance(hat.position(), Vec3{3, 2, 3}), 1e-5f);
    EXPECT_NEAR(hat.angles().y, 90, 1e-3f);
    // The parent's scale moves into the hat's own, since no parent supplies it any more.
    EXPECT_EQ(hat.localScale(), Vec3{2.f});
    EXPECT_THROW(carrier.setParent(carrier.addChild("own child")), EngineError);
}

TEST_F(Lifecycle, AWorldPlaceIsFoundUnderParentsThatKeepMoving) {
    Object& cart = createObject("cart");
    Object& crate = cart.addChild("crate");
    Object& lamp = crate.addChild("lamp");
    const Vec3 place{0, 5, 0};
    // The second round starts from the pose the first one left, so a stale world transform would
    // show.
    for (const Vec3& cartAt : {Vec3{1, 2, 3}, Vec3{-4, 0, 2}}) {
        cart.setPosition(cartAt);
        crate.setLocalScale(2);
        lamp.setPosition(place);
        EXPECT_LT(distance(lamp.localPosition(), (place - cartAt) / 2.f), 1e-5f);
        EXPECT_LT(length(lamp.pointToLocal(place)), 1e-5f);
    }
    crate.setLocalScale(0); // under a scale of 0 every place is the same, and the lamp stays
    lamp.setPosition({9, 9, 9});
    EXPECT_EQ(lamp.pointToLocal(place), Vec3{});
    crate.setLocalScale(1);
    lamp.setPosition(place);
    EXPECT_LT(distance(lamp.position(), place), 1e-5f);
}

/// Notes, with the frame, every kind of callback that a tick brings.
class Ticker : public Component {
public:
    std::vector<std::pair<std::int64_t, std::string>> notes;
    std::function<void()> whenDestroyed = [] {};

    void note(std::string what) { notes.emplace_back(time().frame, std::move(what)); }

    // Takes both arguments by value: the coroutine keeps its copies, while references to
    // temporaries would dangle after the first wait.
    Routine everyTime(Wait wait, std::string what) {
        for (;;) {
            co_await wait;
            note(what);
        }
    }

private:
    void onStart() override {
        startRoutine(everyTime(nextPhysicsStep(), "step routine"));
        startRoutine(everyTime(nextFrame(), "routine"));
        startRoutine(everyTime(endOfFrame(), "end of frame"));
        callEvery(0, tickSeconds, [this] { note("delayed call"); });
        // Lasts far longer than the second the test runs, so it is still going in the tick that is
        // looked at.
        tween::value(*this, 0.f, 1.f, 100, [this](float) { note("tween"); });
    }
    void onPhysicsStep() override { note("physics step"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late update"); }
    void onDestroy() override { whenDestroyed(); }
};

TEST_F(Lifecycle, ATickRunsItsCallbacksInOneOrder) {
    time().physicsStep = tickSeconds; // one step in every tick
    Ticker& ticker = createObject("ticker").add<Ticker>();
    Ticker& victim = createObject("victim").add<Ticker>();
    victim.whenDestroyed = [&] { ticker.note("destroyed"); };
    Clip clip{.loop = true};
    clip.position("Body", {{0, {}}}).event(0.5f, "half").event(1, "end");
    Object& figure = spawn("figure", [&](Object& root) {
        root.addChild("Body");
        root.add<Animator>().graph =
            std::make_shared<AnimatorGraph>(AnimatorGraph{{{.states = {{"loop", share(std::move(clip))}}}}});
    });
    figure.get<Animator>().on("half").listen(figure.get<Animator>(), [&] {
        ticker.note("animation event");
        // Asked for in the middle of the tick, yet expected last, after the end of the frame.
        destroy(victim.object());
    });
    runFor(1);

    const auto at = std::ranges::find(ticker.notes, "animation event", &std::pair<std::int64_t, std::string>::second);
    ASSERT_NE(at, ticker.notes.end());
    std::vector<std::string> thatTick;
    for (const auto& [frame, what] : ticker.notes)
        if (frame == at->first)
            thatTick.push_back(what);
    EXPECT_THAT(thatTick, ElementsAre("physics step", "step routine", "update", "routine", "delayed call", "tween",
                                      "animation event", "late update", "end of frame", "destroyed"));
}

class Counter : public Component {
public:
    Ref<Counter> sibling, outsider;
    Actions<> pressed;
    int count = 0;

    void raise(int by) { count += by; }
};

TEST_F(Lifecycle, ACloneRemapsReferencesKeepsAuthoredActionsAndDropsListeners) {
    Counter& outside = createObject("outside").add<Counter>();
    Object& panel = createObject("panel");
    Counter& button = panel.addChild("button").add<Counter>();
    Counter& later = panel.addChild("later").add<Counter>();
    button.sibling = later;
    button.outsider = outside;
    later.count = 5;
    button.pressed.bind(later, &Counter::raise, 1);
    button.pressed.bind(outside, &Counter::raise, 10);
    button.pressed.listen(outside, [&] { outside.raise(100); });

    Object& copy = clone(panel);
    Counter& copiedButton = copy.child("button").get<Counter>();
    // Raises the copy only. Its bound call goes to the copied later, 5 + 1 = 6, and the one to
    // outside gives 10; a copied listener would have made that 110.
    copiedButton.pressed();

    EXPECT_EQ(copiedButton.sibling.get(), &copy.child("later").get<Counter>());
    EXPECT_EQ(copiedButton.outsider.get(), &outside);
    EXPECT_EQ(copiedButton.sibling->count, 6);
    EXPECT_EQ(later.count, 5);
    EXPECT_EQ(outside.count, 10);
}

TEST_F(Lifecycle, AuthoredActionsRunFirstAndOutliveRemovedListeners) {
    Counter& target = createObject("target").add<Counter>();
    Actions<> pressed;
    std::string heard;
    pressed.listen(target, [&] { heard += "added "; });
    // Bound after the listener but run before it. removeListeners leaves it in place, while
    // replace takes it away too.
    pressed.bind(target, [&](Counter&) { heard += "authored "; });
    pressed();
    pressed.removeListeners();
    pressed();
    pressed.replace(target, [&] { heard += "only "; });
    pressed();
    EXPECT_EQ(heard, "authored added authored only ");
}

TEST_F(Lifecycle, SubscribersMayLeaveOrDieWhileAnEventIsRaised) {
    Event<int> event;
    Counter& first = createObject("first").add<Counter>();
    Counter& leaves = createObject("leaves").add<Counter>();
    Counter& dies = createObject("dies").add<Counter>();
    Counter& stays = createObject("stays").add<Counter>();
    event.subscribe(first, [&](int) {
        event.unsubscribe(first);
        event.unsubscribe(leaves, &Counter::raise);
        destroyNow(dies.object());
    });
    for (Counter* counter : {&leaves, &dies, &stays})
        event.subscribe(*counter, &Counter::raise);
    event(1);
    event(1);
    // leaves and dies are dropped within the first raise, before their turn, and stays gets both
    // raises. The count of dies can still be read after destroyNow because no scene was changed.
    EXPECT_THAT((std::array{leaves.count, dies.count, stays.count}), ElementsAre(0, 0, 2));
}

} // namespace
} // namespace dustmark
