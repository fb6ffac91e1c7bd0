#include "content/sniper/level_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/graphic.h"
#include "game/combat/indicators/health_bar2.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

using Levels = RangeTest;

TEST_F(Levels, TheBotWinsTheFirstThreeByTouch) {
    for (const char* scene : {"1", "2", "3"}) {
        game.load(scene);
        game.tick();
        for (const Ref<Human>& human : level().allEnemy()) {
            const Vec3 seen = Camera::main()->worldToViewport(human->GetHead()->bounds().center());
            EXPECT_THAT(seen.x, testing::FloatNear(0.5f, 0.46f)) << "level " << scene;
            EXPECT_THAT(seen.y, testing::FloatNear(0.58f, 0.26f)) << "level " << scene;
        }
        // The last win is in the save, and with it the offers of the next level.
        pressOnToLobby(game);
        EXPECT_EQ(play(game, 60), Outcome::Win) << "level " << scene;
    }
}

TEST_F(Levels, AMistakeIsReportedWithItsFileAndEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "bandit"})", R"(figures[0]: "at" is missing)"},
        {R"({"kind": "dragon", "at": [0, 9]})", R"(figures[0]: kind: "dragon" is none of bandit)"},
        {R"({"kind": "bandit", "at": [0, 9], "gnu": "rifle"})", R"(figures[0]: unknown key "gnu")"},
        {R"({"kind": "bandit", "at": [0, 9], "yaw": "left"})", "figures[0]: yaw: "},
        {R"({"kind": "bandit", "at": [0, 9], "run": [[0, 1], "moon"]})", R"(run[1]: at: there is no spot "moon")"},
        {R"({"kind": })", "parse error"},
    };
    for (const auto& [figure, complaint] : cases) {
        const std::string text = fmt::format(R"({{"about": "", "type": "sniper", "place": "main_street",
            "hero": {{"at": [0, 0], "lookAt": [0, 9]}}, "figures": [{}]}})",
                                             figure);
        Object& dormant = createObject("scene");
        dormant.setActive(false);
        EXPECT_THAT([&] { sniper::buildLevel(dormant, "levels/99.json", text); },
                    testing::ThrowsMessage<EngineError>(
                        testing::AllOf(testing::StartsWith("levels/99.json: "), testing::HasSubstr(complaint))));
    }
}

using Badges = LevelTest;

/// Points well inside a rectangle of the screen, in viewport coordinates.
std::vector<Vec2> insideOf(const ui::Area& area, float share) {
    std::vector<Vec2> points;
    for (float x = 0.5f - share / 2; x <= 0.5f + share / 2 + 0.001f; x += share / 4)
        for (float y = 0.5f - share / 2; y <= 0.5f + share / 2 + 0.001f; y += share / 4)
            points.push_back(area.at({x, y}) / screenSize());
    return points;
}

// The badge of the target in the first lobby stands in front of the saloon's balcony: nothing of the scenery may cover
// it, so it looks the same with the scenery gone.
TEST_F(Badges, NothingOfTheFirstLobbyHidesTheTargetsBadgeOrMarkOnAnyScreen) {
    enterLevel(1);
    for (const Vec2& size : {Vec2{720, 1280}, Vec2{1170, 2532}, Vec2{1536, 2048}}) {
        setScreenSize(size);
        game.load("1");
        game.run(1.5f);
        const auto target = std::ranges::find(level().allEnemy(), Human::HumanBanditType::target,
                                              [](const Ref<Human>& human) { return human->humanBanditType; });
        ASSERT_NE(target, level().allEnemy().end());
        const HealthBar2& bar = *(*target)->_healthBarNew;
        std::vector<Vec2> points = insideOf(bar.levelLabel->rect().screenArea(), 0.4f);
        points.push_back(bar.body->child("Face/Mark").get<ui::Rect>().screenArea().at({0.5f, 0.5f}) / screenSize());

        const Screenshot seen = takeScreenshot();
        std::vector<MeshRenderer*> scenery = findAll<MeshRenderer>();
        for (MeshRenderer* renderer : scenery)
            renderer->setEnabled(false);
        const Screenshot bare = takeScreenshot();
        for (MeshRenderer* renderer : scenery)
            renderer->setEnabled(true);

        int hidden = 0;
        for (const Vec2& point : points) {
            const Color was = seen.at(point.x, point.y), is = bare.at(point.x, point.y);
            hidden += std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) > 0.06f;
        }
        EXPECT_EQ(hidden, 0) << "of " << points.size() << " points at " << size.x << " x " << size.y;
    }
}

} // namespace
} // namespace dustmark
