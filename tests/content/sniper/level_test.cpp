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

/// How far apart two colours are, channel by channel.
float difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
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
            hidden += difference(seen.at(point.x, point.y), bare.at(point.x, point.y)) > 0.06f;
        }
        EXPECT_EQ(hidden, 0) << "of " << points.size() << " points at " << size.x << " x " << size.y;
    }
}

// Seen from cover, a bandit stands where his badge falls on the screen behind the hero, behind his cover, or in the
// open street. Only in the street does the badge show: what stands nearer than the bandit hides it.
TEST_F(Badges, TheHeroAndHisCoverHideTheBadgeOfABanditBehindThem) {
    setScreenSize({720, 1280});
    start(R"({"kind": "bandit", "at": [0, 20]})");
    const Camera& camera = *Camera::main();
    const auto onScreen = [&](Vec3 point) { return Vec2{camera.worldToViewport(point)}; };
    const Object& head = hero().object().descendant("head");
    // The front of the cover, to the right of the hero.
    const Bounds cover = getObject("targetForShot/collider").get<Collider>().bounds();
    const Vec3 coverFront{cover.max.x - 0.2f * cover.size().x, cover.center().y, cover.min.z};
    const std::tuple<const char*, Vec2, bool> cases[]{
        {"the hero's head", (onScreen(head.position()) + onScreen(head.child("Hat").position())) / 2.f, false},
        {"his cover", onScreen(coverFront), false},
        {"the street", {0.62f, 0.45f}, true},
    };
    Human& bandit = human(0);
    HealthBar2& bar = *bandit._healthBarNew;
    for (const auto& [behind, place, shows] : cases) {
        // The bandit's feet on the ground, his badge on the line of sight through that place. The badge keeps its size
        // on the screen, and so its height over him changes with his distance.
        const Ray sight = camera.viewportRay(place);
        for (int move = 0; move < 3; ++move) {
            const Vec3 lift = bar.levelLabel->rect().worldCenter() - bandit.object().position();
            bandit.object().setPosition(sight.at((lift.y - sight.origin.y) / sight.direction.y) - lift);
            game.run(0.5f);
        }
        ASSERT_TRUE(bar.body->active()) << behind;
        ASSERT_LT(distance(onScreen(bar.levelLabel->rect().worldCenter()), place), 0.01f) << behind;

        const std::vector<Vec2> points = insideOf(bar.levelLabel->rect().screenArea(), 0.4f);
        const Screenshot seen = takeScreenshot();
        bar.body->setActive(false);
        const Screenshot bare = takeScreenshot();
        bar.body->setActive(true);
        int changed = 0;
        for (const Vec2& point : points)
            changed += difference(seen.at(point.x, point.y), bare.at(point.x, point.y)) > 0.06f;
        if (shows)
            EXPECT_EQ(changed, std::ssize(points)) << "behind " << behind;
        else
            EXPECT_EQ(changed, 0) << "of " << points.size() << " points behind " << behind;
    }
}

} // namespace
} // namespace dustmark
