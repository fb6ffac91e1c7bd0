#include "support/screen_areas.h"
#include "town_fixture.h"

namespace dustmark {
namespace {

using Screen = TownTest;

/// A small phone, a tall one and a tablet.
constexpr std::array screens{Vec2{720, 1280}, Vec2{1170, 2532}, Vec2{1536, 2048}};

TEST_F(Screen, NoLabelOfTheTownRunsIntoTheCountersAlongTheTopOrTheQuestUnderThem) {
    arrive();
    const auto expectClear = [](const Vec2& size) {
        float counters = screenSize().y;
        for (const char* counter : {"Canvas/Button_settings", "Canvas/MoneyCoin", "Canvas/Money"})
            counters = std::min(counters, areaOf(counter).min.y);
        const std::array keptFree{upToTheTop({{0, counters}, {}}), areaOf("Quest/Quests/Image")};
        const std::vector<ui::Area> labels = labelAreas();
        for (const ui::Area& label : labels)
            for (const ui::Area& free : keptFree)
                EXPECT_FALSE(free.overlaps(label))
                    << size.x << " x " << size.y << ": a label at " << label.min.x << ", " << label.min.y;
        return labels.size();
    };
    for (const Vec2& size : screens) {
        setScreenSize(size);
        game.load(StaticSetting::ArcadeScreenName);
        game.run(2);
        expectClear(size);
        // The price of the sawmill's site comes into the open.
        walker.walk(game, {0, 0, 15});
        game.run(1);
        EXPECT_GE(expectClear(size), 1u) << size.x;
    }
}

/// What the screen shows over the town that a label must keep out of: every control and counter, with its caption and
/// badge; not the stick, which may be pressed anywhere, nor the hint that shows how.
std::vector<std::pair<std::string, ui::Area>> controlsAndCounters() {
    const Object& canvas = getObject("Canvas");
    std::vector<std::pair<std::string, ui::Area>> areas;
    for (const ui::Shown& item : perLaunch<ui::Interface>().shownGraphics()) {
        const Object& object = item.graphic->object();
        if (item.root != &canvas.get<ui::Canvas>() || item.tint.a * item.graphic->color.a <= 0 ||
            isIn(object, canvas.child("Joystick")) || isIn(object, canvas.child("Helper")))
            continue;
        areas.emplace_back(object.path(), item.graphic->rect().screenArea());
    }
    return areas;
}

// On the first visit, while the sheriff's office waits to be built, the hero walks about the plots; wherever the
// camera follows him, no price or name runs under a button, its caption or a counter.
TEST_F(Screen, NoLabelOfTheTownRunsIntoAControlOrACounterWhereverTheHeroWalks) {
    arrive();
    ASSERT_EQ(play(game, 60), Outcome::Win);
    ASSERT_TRUE(game.runUntil([] { return quest().Code == "sheriff"; }));
    const std::array walk{Vec3{-1.5f, 0, 3.6f}, Vec3{3, 0, 2}, Vec3{8, 0, 3}, Vec3{-8, 0, 2}, Vec3{0, 0, 16}};
    for (const Vec2& size : screens) {
        setScreenSize(size);
        game.load(StaticSetting::ArcadeScreenName);
        game.run(2);
        int seen = 0;
        for (const Vec3& spot : walk) {
            walker.walk(game, spot);
            const std::vector<ui::Area> labels = labelAreas();
            seen += static_cast<int>(labels.size());
            for (const auto& [path, area] : controlsAndCounters())
                for (const ui::Area& label : labels)
                    EXPECT_FALSE(area.overlaps(label))
                        << size.x << " x " << size.y << ", the hero at " << spot.x << ", " << spot.z << ": a label at "
                        << label.min.x << ", " << label.min.y << " runs into " << path;
        }
        EXPECT_GE(seen, std::ssize(walk)) << size.x;
    }
}

TEST_F(Screen, TheMoneyIsDimmedWithTheTownBehindTheOptions) {
    arrive();
    press("Button_settings");
    ASSERT_TRUE(getObject("Canvas/Settings").active());
    EXPECT_LT(drawingPlacesOf(getObject("Canvas/Money")).back(), drawingPlacesOf(getObject("Canvas/Settings")).front());
}

} // namespace
} // namespace dustmark
