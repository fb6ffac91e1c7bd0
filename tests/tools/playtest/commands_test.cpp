/*
 * Checks the playtest commands by passing lines of text to execute and reading the JSON answer,
 * where "ok" tells whether a line was carried out and "why" gives the reason for a refusal. A
 * bench with one counted button and a hidden curtain serves the tests of touches, pauses and
 * drawing. Other tests register small scenes of their own or load the game's scenes by number.
 */
#include "content/kit/widgets/widgets.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/bot.h"
#include "playtest/commands.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using testing::HasSubstr;

// Records what reaches the bench: how often its button was pressed, and each pause (true) or
// resumption (false) in order.
struct Counter : Component {
    int presses = 0;
    std::vector<bool> pauses;

    void count() { ++presses; }
    void onPause(bool paused) override { pauses.push_back(paused); }
};

class CommandsTest : public GameTest {
protected:
    /// A button, with a window that can be put over it.
    void showButton() {
        instantiate(Template{"Bench", [this](Object& root) {
                                 counter = root.add<Counter>();
                                 kit::makeCanvas(root, 30000);
                                 button = kit::button(root, "Ring", "DING").onPress(*counter, &Counter::count);
                                 // Inactive at first, so that the button can be tapped until a
                                 // test switches the curtain on.
                                 kit::dim(kit::node(root, "Curtain")).object().setActive(false);
                             }});
        keepAcrossScenes(counter->object());
        game.tick();
    }

    Json ask(std::string_view line) { return execute(game, line); }
    // Empty when the line was carried out, so comparing with "" tells success from refusal.
    std::string refusalOf(std::string_view line) {
        const Json answer = ask(line);
        return answer["ok"] ? "" : answer["why"];
    }

    Ref<Counter> counter;
    Ref<ui::Button> button;
};

TEST_F(CommandsTest, BadLinesAreRefusedWithoutMovingTime) {
    for (const char* line : {"dance", "run", "run soon", "run -1", "run nan", "down 0.5", "up thumb", "load nowhere",
                             "objects Nobody", "tap Nothing", "play 1", "shot /no/such/folder.png"})
        EXPECT_NE(refusalOf(line), "") << line;
    // Not even the launch may happen for a line that is refused; the first valid `run` brings it
    // about.
    EXPECT_FALSE(game.launched());
    EXPECT_EQ(ask("  run 0.5 \r"), Json::parse(R"({"ok": true, "errors": []})"));
    // Half a second is 30 ticks, at 60 ticks a second.
    EXPECT_EQ(game.ticks(), 30);
}

TEST_F(CommandsTest, ATapIsARealTouchThatOnlyAPressableWidgetTakes) {
    showButton();
    Json ring = ask("ui")["items"][0];
    // The button, 460 x 150 units, is larger than a finger, and takes touches on its rectangle alone.
    const std::vector<float> touch = ring["touch"];
    // Left, bottom, right and top as fractions of a screen of 1080 x 1920 units. Half the width is
    // 230 / 1080 = 0.213, so the button reaches from 0.287 to 0.713 across.
    EXPECT_THAT(touch, testing::Pointwise(testing::FloatNear(1e-4f),
                                          std::vector<float>{0.5f - 230 / 1080.f, 0.5f - 75 / 1920.f,
                                                             0.5f + 230 / 1080.f, 0.5f + 75 / 1920.f}));
    // Compared above with a tolerance; without it the rest can be compared exactly.
    ring.erase("touch");
    EXPECT_EQ(ring, (Json{{"path", "Bench/Ring"}, {"text", "DING"}, {"x", 0.5}, {"y", 0.5}, {"pressable", true}}));
    EXPECT_EQ(refusalOf("tap Bench/Ring"), "");
    // A path has to match whole names: "ench/Ring" is only a tail of the letters, while "Ring"
    // alone, used below, does find the button.
    EXPECT_THAT(refusalOf("tap ench/Ring"), HasSubstr("absent"));

    button->interactable = false;
    EXPECT_THAT(refusalOf("tap Ring"), HasSubstr("disabled"));
    button->interactable = true;
    counter->object().child("Curtain").setActive(true);
    EXPECT_THAT(refusalOf("tap Ring"), HasSubstr("covered by Bench/Curtain"));
    // Only the first tap arrived. The refused ones must not have pressed anything.
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(CommandsTest, OnlyTheCalendarMovesWhileSuspendedAndItCarriesOverARelaunch) {
    showButton();
    const DateTime before = calendar().now();
    const Json state = ask("state");
    // The second `suspend` is deliberate: the component must still hear of one pause and one
    // resumption.
    for (const char* line : {"suspend", "suspend", "run 2", "resume"})
        ask(line);
    // Two seconds were run while suspended, yet the state is as it was before.
    EXPECT_EQ(ask("state"), state);
    EXPECT_THAT(counter->pauses, testing::ElementsAre(true, false));
    game.relaunch();
    // The two seconds of `run 2` show on the calendar alone, and are still there after the
    // relaunch.
    EXPECT_NEAR(calendar().now().secondsSince(before), 2, 0.001);
}

TEST_F(CommandsTest, LoadsByNameOrIndexAndReportsEngineErrors) {
    // Building this scene asks for a child that does not exist, which raises an engine error but
    // does not stop the load.
    registerScene(900, "broken", [](Object& top) { top.addChild("Left").child("Missing"); });
    for (const char* line : {"load broken", "load 900"}) {
        EXPECT_EQ(ask(line)["errors"].size(), 1);
        EXPECT_EQ(ask("state")["index"], 900);
    }
    EXPECT_EQ(ask("objects Left")["items"][0]["path"], "Left");
    // Reporting an error in an answer does not take it. Each answer carried only its own, and both
    // are still here to be taken.
    EXPECT_THAT(game.takeEngineErrors(), testing::ElementsAre(HasSubstr("Missing"), HasSubstr("Missing")));
}

// A scene loaded by number as the first command of a fresh folder starts as it does when a player comes to it: the
// curve bullet's challenges, which play the challenge that a lobby has written into the save, too.
TEST_F(CommandsTest, EveryKindOfSceneLoadedFirstByNumberStarts) {
    for (const char* scene : {"1", "76", "77", "84", "87", "90", "91", "94"}) {
        game.relaunch();
        // Emptied for each scene, so that no save from the scene before it can help this one to
        // start.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry.path());
        EXPECT_EQ(ask(fmt::format("load {}", scene))["errors"], Json::array()) << scene;
        ask("run 3");
        EXPECT_EQ(ask("state")["index"], parseInt(scene)) << scene;
        EXPECT_THAT(game.takeEngineErrors(), testing::IsEmpty()) << scene;
    }
}

TEST_F(CommandsTest, ABotThatGetsNowhereTimesOutAndLetsGo) {
    // Presses once, holds on and never reports an outcome, so that only the limit of one second
    // can end the play.
    struct Presser : Bot {
        void act(Driver& driver) override {
            if (!input().pointerDown())
                driver.down({0.01f, 0.01f});
        }
        std::optional<Outcome> outcome() const override { return {}; }
    } bot;
    EXPECT_EQ(play(game, bot, 1), Outcome::Timeout);
    EXPECT_NEAR(game.seconds(), 1, 0.05);
    // The bot never lifts its finger, so play itself has to do it when time runs out.
    EXPECT_FALSE(input().pointerDown());
}

TEST_F(CommandsTest, TheBenchDrawsEveryTick) {
    showButton();
    const Json answer = ask("bench 0.1");
    // The times depend on the machine, so only their presence and their order are checked.
    EXPECT_GT(answer["triangles"], 0);
    EXPECT_GT(answer["drawMs"]["median"], 0);
    EXPECT_GE(answer["updateMs"]["p99"], answer["updateMs"]["median"]);
    EXPECT_GT(answer["rssMb"], 1);
}

TEST_F(CommandsTest, TheMeshesHashFollowsEveryBitOfWhatIsDrawnAndTheOutlineOnlyWhatRoundingSpares) {
    Mesh quad;
    for (const Vec3& corner : {Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}, Vec3{1, 0, 0}})
        quad.vertices.push_back({.position = corner + Vec3{40, 0, 0}});
    quad.indices = {0, 1, 2, 0, 2, 3};
    registerScene(901, "quad",
                  [quad](Object& top) { top.addChild("Quad").add<MeshRenderer>(std::make_shared<Mesh>(quad)); });
    ask("load quad");
    const Json before = ask("meshes outline");
    EXPECT_EQ(before["renderers"], 1);
    EXPECT_EQ(before["vertices"], 4);
    EXPECT_EQ(before["triangles"], 2);
    // Asking for the outline adds detail to the answer but leaves the hash alone.
    EXPECT_EQ(ask("meshes")["hash"], before["hash"]);
    EXPECT_THAT(refusalOf("meshes inside"), HasSubstr("outline"));

    auto& renderer = getObject("Quad").get<MeshRenderer>();
    // Puts a changed copy of the quad into the renderer, takes the outline and restores an equal
    // quad, so that each change is compared with `before` on its own. The mesh is replaced rather
    // than edited in place.
    const auto changed = [&](const std::function<void(Mesh&)>& change) {
        Mesh other = quad;
        change(other);
        renderer.mesh = std::make_shared<Mesh>(other);
        const Json after = ask("meshes outline");
        renderer.mesh = std::make_shared<Mesh>(quad);
        return after;
    };
    // A sine that rounds the other way moves a vertex by its last bit: the hash sees it, the layout does not.
    const Json nudged = changed([](Mesh& mesh) { mesh.vertices[2].position.x = std::nextafter(41.f, 42.f); });
    EXPECT_NE(nudged["hash"], before["hash"]);
    EXPECT_EQ(nudged["items"][0]["layout"], before["items"][0]["layout"]);
    // The sums in a run may differ by the rounding, so they are compared with a tolerance and not
    // bit by bit.
    EXPECT_NEAR(nudged["items"][0]["runs"][0][0], before["items"][0]["runs"][0][0], 1e-3);
    // The same corners in another order are another layout, and turning the quad within its run moves the sums.
    const Json reordered = changed([](Mesh& mesh) { mesh.indices = {0, 2, 1, 0, 3, 2}; });
    EXPECT_NE(reordered["items"][0]["layout"], before["items"][0]["layout"]);
    // The indices stay as they are, but each now points to the next corner.
    const Json turned = changed([](Mesh& mesh) { std::ranges::rotate(mesh.vertices, mesh.vertices.begin() + 1); });
    EXPECT_NE(turned["items"][0]["runs"], before["items"][0]["runs"]);

    getObject("Quad").setPosition({0, 0, 1});
    const Json moved = ask("meshes outline");
    EXPECT_NE(moved["hash"], before["hash"]);
    // The move by 1 along z appears as the twelfth number of the placement.
    EXPECT_EQ(moved["items"][0]["placements"][11], 1);
    renderer.setEnabled(false);
    // A disabled renderer stays in the list and is marked as not showing.
    EXPECT_EQ(ask("meshes outline")["items"][0]["shows"], false);
}

} // namespace
} // namespace dustmark
