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

TEST_F(Screen, TheMoneyIsDimmedWithTheTownBehindTheOptions) {
    arrive();
    press("Button_settings");
    ASSERT_TRUE(getObject("Canvas/Settings").active());
    EXPECT_LT(drawingPlacesOf(getObject("Canvas/Money")).back(), drawingPlacesOf(getObject("Canvas/Settings")).front());
}

} // namespace
} // namespace dustmark
