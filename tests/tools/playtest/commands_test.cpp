#include "content/kit/widgets/widgets.h"
#include "engine/input/input.h"
#include "playtest/bot.h"
#include "playtest/commands.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using testing::HasSubstr;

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
                                 kit::dim(kit::node(root, "Curtain")).object().setActive(false);
                             }});
        keepAcrossScenes(counter->object());
        game.tick();
    }

    Json ask(std::string_view line) { return execute(game, line); }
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
    EXPECT_FALSE(game.launched());
    EXPECT_EQ(ask("  run 0.5 \r"), Json::parse(R"({"ok": true, "errors": []})"));
    EXPECT_EQ(game.ticks(), 30);
}

TEST_F(CommandsTest, ATapIsARealTouchThatOnlyAPressableWidgetTakes) {
    showButton();
    Json ring = ask("ui")["items"][0];
    // The button, 460 x 150 units, is larger than a finger, and takes touches on its rectangle alone.
    const std::vector<float> touch = ring["touch"];
    EXPECT_THAT(touch, testing::Pointwise(testing::FloatNear(1e-4f),
                                          std::vector<float>{0.5f - 230 / 1080.f, 0.5f - 75 / 1920.f,
                                                             0.5f + 230 / 1080.f, 0.5f + 75 / 1920.f}));
    ring.erase("touch");
    EXPECT_EQ(ring, (Json{{"path", "Bench/Ring"}, {"text", "DING"}, {"x", 0.5}, {"y", 0.5}, {"pressable", true}}));
    EXPECT_EQ(refusalOf("tap Bench/Ring"), "");
    EXPECT_THAT(refusalOf("tap ench/Ring"), HasSubstr("absent"));

    button->interactable = false;
    EXPECT_THAT(refusalOf("tap Ring"), HasSubstr("disabled"));
    button->interactable = true;
    counter->object().child("Curtain").setActive(true);
    EXPECT_THAT(refusalOf("tap Ring"), HasSubstr("covered by Bench/Curtain"));
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(CommandsTest, OnlyTheCalendarMovesWhileSuspendedAndItCarriesOverARelaunch) {
    showButton();
    const DateTime before = calendar().now();
    const Json state = ask("state");
    for (const char* line : {"suspend", "suspend", "run 2", "resume"})
        ask(line);
    EXPECT_EQ(ask("state"), state);
    EXPECT_THAT(counter->pauses, testing::ElementsAre(true, false));
    game.relaunch();
    EXPECT_NEAR(calendar().now().secondsSince(before), 2, 0.001);
}

TEST_F(CommandsTest, LoadsByNameOrIndexAndReportsEngineErrors) {
    registerScene(900, "broken", [](Object& top) { top.addChild("Left").child("Missing"); });
    for (const char* line : {"load broken", "load 900"}) {
        EXPECT_EQ(ask(line)["errors"].size(), 1);
        EXPECT_EQ(ask("state")["index"], 900);
    }
    EXPECT_EQ(ask("objects Left")["items"][0]["path"], "Left");
    EXPECT_THAT(game.takeEngineErrors(), testing::ElementsAre(HasSubstr("Missing"), HasSubstr("Missing")));
}

TEST_F(CommandsTest, ABotThatGetsNowhereTimesOutAndLetsGo) {
    struct Presser : Bot {
        void act(Driver& driver) override {
            if (!input().pointerDown())
                driver.down({0.01f, 0.01f});
        }
        std::optional<Outcome> outcome() const override { return {}; }
    } bot;
    EXPECT_EQ(play(game, bot, 1), Outcome::Timeout);
    EXPECT_NEAR(game.seconds(), 1, 0.05);
    EXPECT_FALSE(input().pointerDown());
}

TEST_F(CommandsTest, TheBenchDrawsEveryTick) {
    showButton();
    const Json answer = ask("bench 0.1");
    EXPECT_GT(answer["triangles"], 0);
    EXPECT_GT(answer["drawMs"]["median"], 0);
    EXPECT_GE(answer["updateMs"]["p99"], answer["updateMs"]["median"]);
    EXPECT_GT(answer["rssMb"], 1);
}

} // namespace
} // namespace dustmark
