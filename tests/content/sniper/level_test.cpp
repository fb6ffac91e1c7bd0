#include "content/sniper/level_scene.h"
#include "engine/render/camera.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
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

} // namespace
} // namespace dustmark
