// Every part of the engine at work in one small scene, built from the content kit.
#include "content/kit/effects/effects.h"
#include "content/kit/figures/clips.h"
#include "content/kit/figures/figure.h"
#include "content/kit/scenery/scenery.h"
#include "content/kit/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/assets.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

// The straight way between them runs along z = 3, and the barrels stand at x = 0, z = 3.2, so the
// walker has to leave that line to get past.
constexpr Vec3 start{-3.f, 0.f, 3.f}, goal{3.f, 0.f, 3.f};

/// Shoots at whatever is touched. A figure that is hit falls, and the window comes up.
struct Shooter : Component {
    // Must be set before the first update, which reads it on a press. While the window is up,
    // touches do not shoot.
    Ref<Object> window;

    void onUpdate() override {
        const auto hit = input().pointerPressed() && !window->active()
                             ? physics::raycast(Camera::main()->screenRay(input().pointerPosition()))
                             : std::nullopt;
        if (!hit || hit->object->tag != "human")
            return;
        // The ray meets one limb, but the agent and the clip player sit on the root of the figure.
        Object& figure = hit->object->root();
        // Walking and the clip end before the limbs are let loose, so that neither goes on moving
        // a figure that physics should now carry.
        figure.get<NavAgent>().setEnabled(false);
        figure.get<ClipPlayer>().stop();
        // A kinematic body does not answer to forces, so the limbs must be freed before the
        // impulse below.
        for (Body* limb : figure.allInChildren<Body>())
            limb->kinematic = false;
        // The push goes into the surface, tilted a little at random, and is normalized before
        // scaling, so its strength is 60 whatever the tilt. The randomness comes from the game's
        // own generator, which keeps a replay with the same seed the same.
        const Vec3 push = normalized(-hit->normal + rng().insideSphere() * 0.2f) * 60.f;
        hit->object->findInParents<Body>()->addForceAt(push, hit->point, ForceMode::Impulse);
        // The tests find the effect by the name Puff.
        instantiate(Template{"Puff", [](Object& root) { kit::oneShotEffect(root, kit::Effect::HeadShot); }}, hit->point,
                    {});
        object().get<AudioSource>().play();
        window->setActive(true);
    }
};

void buildBandit(Object& root, Object& destination) {
    const kit::Figure figure = kit::addFigure(root, kit::looks::bandit(1));
    kit::hold(figure, kit::revolver());
    kit::addRagdoll(figure);
    auto& player = root.add<ClipPlayer>();
    player.clips = {share(kit::clips::walk(kit::Grip::Revolver))};
    player.playOnEnable = true;
    auto& agent = root.add<NavAgent>();
    agent.target = destination;
    // The agent moves at the speed the walk clip is made for, so that the feet do not slide over
    // the ground.
    agent.maxSpeed = kit::clips::walkSpeed;
}

Object& addWindow(Object& top) {
    Object& window = kit::node(kit::canvas(top, "Canvas"), "Window");
    Object& panel =
        kit::panel(window, "Panel", kit::Surface::Framed, kit::at(kit::anchor::bottom, 0, 290).sized(900, 480));
    kit::ribbon(panel, "Title", "GOOD SHOT", kit::at(kit::anchor::top, 0, 0));
    kit::readout(panel, "Words", "Меткий выстрел, шериф!", kit::TextStyle::Body, kit::at(0, 60).sized(760, 100));
    // The button switches off the whole window, not just its panel; the shooter tests that same
    // object before it fires again.
    kit::button(panel, "Go", "ДАЛЬШЕ", kit::Tone::Go, kit::at(0, -90)).onPress(window, &Object::setActive, false);
    window.setActive(false);
    return window;
}

void buildStreetCorner(Object& top) {
    kit::Place place;
    place.pieces = {{.kind = "road", .at = {-20, 0, 3}, .to = Vec3{20, 0, 3}},
                    {.kind = "saloon", .at = {-1.5f, 0, 15}, .yaw = -15},
                    {.kind = "store", .at = {7.5f, 0, 14}, .yaw = 40},
                    {.kind = "barrels", .at = {0, 0, 3.2f}},
                    {.kind = "cactus", .at = {3.8f, 0, 6.5f}}};
    kit::buildPlace(top, place);
    auto& surface = top.addChild("Walkable").add<NavSurface>();
    // The box takes in the start, the goal and the barrels between them, but not the spots of the
    // saloon and the store, at z = 15 and 14.
    surface.area = {{-8, -1, -4}, {8, 3, 8}};
    surface.bakeOnStart = true;
    buildBandit(top.addChild("Bandit", start), top.addChild("Goal", goal));

    Object& eye = top.addChild("Eye", {1, 3.2f, -7}, euler(9, 2, 0));
    eye.tag = "MainCamera";
    eye.add<Camera>().fieldOfView = 50;
    eye.add<AudioSource>().sound = loadSound("sound/Hero_riffle/Riffle_shoot");
    eye.add<Shooter>().window = addWindow(top);
}

class StreetCornerTest : public GameTest {
protected:
    // Has to come before any other helper, since they rely on the loaded scene and on the bandit
    // found in it. The load advances with the ticks, so the loop ticks the world until it is done.
    void enter() {
        constexpr int spareIndex = 900;
        registerScene(spareIndex, "street_corner", buildStreetCorner);
        // Without a launch of the game itself, whose start-up scene would lead elsewhere.
        for (const auto loading = loadScene(spareIndex); !loading->done;)
            world().tick();
        bandit = getObject("Bandit");
    }

    void run(float seconds, bool drawn = false) {
        // Time is counted in whole ticks, the nearest number to the seconds asked for. When drawn,
        // every fourth tick is also rendered, beginning with the first.
        for (int tick = 0; tick < roundToInt(seconds / tickSeconds); ++tick) {
            world().tick();
            if (drawn && tick % 4 == 0)
                drawUnseen();
        }
    }

    void touch(Vec2 point) {
        // Press and release both arrive before the next tick; the two ticks after them let the
        // game act on the touch.
        input().press(0, point);
        input().release(0);
        run(2 * tickSeconds);
    }

    Vec3 head() const { return bandit->child(kit::pathOf(kit::Bone::Head)).position(); }
    void shoot() { touch(Camera::main()->worldToViewport(head() + axis::up * 0.1f)); }

    Ref<Object> bandit;
};

TEST_F(StreetCornerTest, AFigureWalksRoundTheBarrelsIsShotAndFalls) {
    // The loopback device is opened before the scene, so that the test can hear what the game
    // plays.
    const auto ears = AudioDevice::openLoopback();
    ASSERT_TRUE(ears);
    const auto loudest = [&] {
        // Picks the sample furthest from zero on the first channel and returns it with its sign,
        // which is why the check after the shot takes the absolute value.
        return std::ranges::max(ears->listen(0.2f), {}, [](Vec2 sample) { return std::abs(sample.x); }).x;
    };
    enter();
    run(2.6f);
    // About halfway through the walk the bandit is level with the barrels and more than 0.5 off
    // the line z = 3, which shows the detour.
    EXPECT_NEAR(bandit->position().x, 0, 0.8f);
    EXPECT_GT(std::abs(bandit->position().z - start.z), 0.5f);
    run(1.7f);
    // Silence before the shot proves that the sound heard after it is the shot's own.
    EXPECT_NEAR(loudest(), 0, 0.001f);

    shoot();
    EXPECT_GT(std::abs(loudest()), 0.05f);
    run(0.2f);
    EXPECT_GT(getObject("Puff").get<ParticleSystem>().particleCount(), 0);
    EXPECT_TRUE(showsText("выстрел"));
    game.screenshot(programFolder() / "street_corner.png"); // left for a person to look at
    run(3);
    // Anything from -0.1 to 0.7 passes: the head is near the ground, however the body came to lie.
    EXPECT_NEAR(head().y, 0.3f, 0.4f);
    touch(findTapTarget("Panel/Go").point.value());
    EXPECT_FALSE(showsText("выстрел"));
}

TEST_F(StreetCornerTest, TheSameSeedAndTouchesGiveTheSameGameDrawnOrNot) {
    const auto playThrough = [&](bool drawn) {
        game.relaunch();
        enter();
        run(4, drawn);
        shoot();
        run(0.2f, drawn);
        // A draw from the generator comes first: if drawing had used up random numbers, this value
        // would already differ.
        std::vector<Vec3> places{rng().onSphere()};
        for (const Particle& particle : getObject("Puff").get<ParticleSystem>().particles())
            places.push_back(particle.position);
        run(1.5f, drawn);
        // Takes the place of each component's object, so an object with several components is
        // listed several times. Both runs must therefore agree on the number and order of
        // components too.
        for (const Component* component : findAll<Component>())
            places.push_back(component->object().position());
        return places;
    };
    const std::vector<Vec3> undrawn = playThrough(false);
    // Compared exactly, with no tolerance: the smallest drift between the two runs counts as a
    // failure.
    EXPECT_TRUE(playThrough(true) == undrawn);
}

} // namespace
} // namespace dustmark
