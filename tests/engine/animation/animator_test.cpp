/*
 * Checks how animators and clip players move a small figure and fire the events of their clips.
 * The figure's clips hold its parts at one known x, so a position read back tells which clips were
 * mixed and in what shares. Events add their letters to one string, whose order is then compared.
 * Most tests cover a long stretch of game time in a single tick, as that is where events could be
 * lost, doubled or fired out of order.
 */
#include "engine/animation/animator.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

/// Holds "Body" and "Body/Arm" at that x for a second.
Clip standAt(float x, bool loop = true) {
    // "Missing" is no part of the figure, so each of these clips also carries a track that finds
    // no object and mustn't disturb the others.
    Clip clip{.loop = loop};
    clip.position("Body", {{0, {x, 0, 0}}}).position("Body/Arm", {{0, {x, 0, 0}}}).position("Missing", {{0, {}}});
    return clip;
}

/// Has the events "a", "b" and "c" at its beginning, middle and end.
ClipPtr marked(bool loop) {
    // The events are added out of order on purpose: they have to fire by their time and not in the
    // order of adding.
    return share(standAt(1, loop).event(1, "c").event(0, "a").event(0.5f, "b"));
}

class AnimatorTest : public WorldTest {
protected:
    // The graph and the listeners are set while the figure is being built, so that the "a" at time
    // 0 isn't missed.
    Animator& animate(std::vector<AnimatorGraph::Layer> layers) {
        Object& root = spawn("Figure", [&](Object& figure) {
            figure.addChild("Body").addChild("Arm");
            figure.add<Animator>().graph = std::make_shared<AnimatorGraph>(AnimatorGraph{layers});
            record(figure.get<Animator>());
        });
        return root.get<Animator>();
    }

    void record(Animated& animated) {
        for (const char* event : {"a", "b", "c"})
            animated.on(event).bind(animated, [this, event](Animated&) { fired += event; });
    }

    /// One tick that covers that much game time.
    void leap(float seconds) {
        // Stretches one tick to the wanted length. The scale stays as it is afterwards, so a plain
        // tick following a leap covers that much time again.
        time().scale = seconds / tickSeconds;
        tick();
    }

    static float xOf(const Component& animator, const char* path) {
        return animator.object().child(path).localPosition().x;
    }

    std::string fired;
};

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFramesAre) {
    // The frames last 3.25 s, 1.625 s, 0.25 s and a sixtieth of a second; those of 0.25 s end
    // exactly on the events. Three passes and a quarter give "abc" three times and the "a" of the
    // fourth.
    for (const int frames : {1, 2, 13, 195}) {
        fired.clear();
        Animator& animator = animate({{.states = {{"loop", marked(true)}}}});
        for (int frame = 0; frame < frames; ++frame)
            leap(3.25f / frames);
        EXPECT_EQ(fired, "abcabcabca") << frames;
        EXPECT_NEAR(animator.stateProgress(), 3.25f, 0.001f);
        destroyNow(animator.object());
    }
}

TEST_F(AnimatorTest, ALongFrameCarriesOnThroughTransitionsAndTheirFades) {
    Animator& animator = animate({{.states = {{"shot", marked(true)}, {"pause"}, {"reload", marked(false)}},
                                   .transitions = {{.from = "shot", .to = "pause", .atEnd = true},
                                                   {.from = "pause", .to = "reload", .atEnd = true, .fade = 0.8f}}}});
    animator.onEnter("reload").listen(animator, [&] { fired += "|"; });
    // The shot ends after 1 s and the pause has no clip to wait for, so the reload gets far enough
    // within the same tick to fire its "b" at 0.5 s, even while it is still fading in.
    leap(1.6f);
    EXPECT_EQ(fired, "abc|ab");
    // The reload doesn't loop: its "c" comes once, and ten more seconds add nothing.
    leap(5);
    leap(5);
    EXPECT_EQ(fired, "abc|abc");
}

TEST_F(AnimatorTest, StoppedOrDisabledItFiresNothingAndLaterGoesOnWhereItWas) {
    Animator& animator = animate({{.states = {{"once", marked(false)}}}});
    animator.speed = 0;
    leap(2);
    EXPECT_EQ(fired, "");

    animator.speed = 1;
    // Switched off in the middle of a tick, the animator drops the rest of that tick's time, so
    // "c" has to wait until it is enabled again.
    animator.on("b").listen(animator, [&] { animator.setEnabled(false); });
    leap(2);
    leap(2);
    EXPECT_EQ(fired, "ab");
    animator.setEnabled(true);
    leap(2);
    EXPECT_EQ(fired, "abc");

    // Unlike disabling the animator, switching off its object starts the state over, which the
    // second "a" shows.
    animator.object().setActive(false);
    animator.object().setActive(true);
    leap(0.1f);
    EXPECT_EQ(fired, "abca");
}

TEST_F(AnimatorTest, AnEventMayChangeTheStateOrDestroyTheObject) {
    Animator& animator = animate({{.states = {{"first", marked(true)}, {"second", marked(true)}}}});
    // The second state is entered at 0.75, beyond its own "a" and "b", so the "c" is its first
    // event. That one destroys the figure while the tick still has time left to play.
    animator.on("b").listen(animator, [&] { animator.playFrom("second", 0.75f); });
    animator.on("c").listen(animator, [&] { destroyNow(animator.object()); });
    leap(10);
    EXPECT_EQ(fired, "abc");
}

TEST_F(AnimatorTest, TriggersLatchUntilUsedAndUnknownNamesAreIgnored) {
    Animator& animator =
        animate({{.states = {{"idle", share(standAt(0))}, {"aim", share(standAt(1))}, {"shot", marked(false)}},
                  .transitions = {{.from = "idle", .to = "aim", .whenInteger = "state", .equals = 3},
                                  {.from = "aim", .to = "shot", .trigger = "fire"},
                                  {.from = "shot", .to = "aim", .atEnd = true}}}});
    // No transition out of "idle" asks for this trigger, so it has to wait. Once the integer leads
    // to "aim", it fires the shot at once and is used up, or a second "abc" would follow within
    // the 3 s.
    animator.setTrigger("fire");
    animator.play("nothing");
    animator.setLayerWeight("nothing", 0);
    tick(5);
    EXPECT_EQ(animator.stateName(), "idle");
    animator.setInteger("state", 3);
    runFor(3);
    EXPECT_EQ(fired, "abc");
    EXPECT_EQ(animator.stateName(), "aim");
}

TEST_F(AnimatorTest, FadesBlendsAndMaskedLayersMixThePose) {
    Animator& animator =
        animate({{.states = {{"idle", share(standAt(0))},
                             {.name = "move",
                              .clip = share(standAt(2)),
                              .blendParameter = "Speed",
                              .blendClips = {share(standAt(4)), share(standAt(8))}}}},
                 {.states = {{"aim", share(standAt(10))}}, .weight = 0, .mask = "Body/Arm", .name = "Upper"}});
    // Lets the idle state begin, so that the fade has a pose to start from.
    tick();
    animator.crossFade("move", 1);
    leap(0.5f);
    // Halfway through the fade from 0 to the 2 that "move" has at Speed 0.
    EXPECT_NEAR(xOf(animator, "Body"), 1, 0.001f);

    animator.setFloat("Speed", 1.5f);
    animator.setLayerWeight("Upper", 0.5f);
    leap(1);
    // The three clips stand at Speed 0, 1 and 2 with x at 2, 4 and 8, so 1.5 gives 6. The upper
    // layer has only the arm and draws it halfway from 6 to 10, which makes 8.
    EXPECT_NEAR(xOf(animator, "Body"), 6, 0.001f);
    EXPECT_NEAR(xOf(animator, "Body/Arm"), 8, 0.001f);
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnTree) {
    Animator& original = animate({{.states = {{"near", share(standAt(1))}, {"far", share(standAt(5))}}}});
    tick();
    Animator& copy = clone(original.object()).get<Animator>();
    copy.play("far");
    tick();
    // Were the copy still tied to the figure it was made from, this body would stand at 5.
    EXPECT_EQ(xOf(original, "Body"), 1);
    EXPECT_EQ(xOf(copy, "Body"), 5);
}

TEST_F(AnimatorTest, AClipPlayerRunsInRealTimeAndEndsOnItsLastKey) {
    Clip spin{.name = "spin"};
    // The empty path means the player's own object.
    spin.angles("", {{0, {}}, {1, {0, 450, 0}, Ease::Linear}}).event(1, "c");
    auto& player = createObject("Window").add<ClipPlayer>();
    // Both clips have a "c", so a string of just "c" proves that the first clip stayed silent.
    player.clips = {marked(true), share(spin)};
    player.unscaledTime = true;
    record(player);
    time().scale = 0;

    player.play("spin");
    runFor(0.5f);
    EXPECT_NEAR(player.object().localAngles().y, 225, 0.1f);
    runFor(1);
    // The last key is at 450 degrees, which is one turn and 90. The player stays there once the
    // clip is over.
    EXPECT_NEAR(player.object().localAngles().y, 90, 0.1f);
    EXPECT_EQ(fired, "c");
    EXPECT_FALSE(player.isPlaying());
}

} // namespace
} // namespace dustmark
