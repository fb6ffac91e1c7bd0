#pragma once

#include "engine/base/text.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/core/static_setting.h"
#include "playtest/bot.h"
#include "playtest/town_walker.h"
#include "support/level_fixture.h"

namespace dustmark {

/// The town, reached without the lobby. Interstitials are bought off unless a test says otherwise.
class TownTest : public LevelTest {
protected:
    using Kind = ResursTypeEnum;

    /// Launches the game on the saves that are on disk, and waits until the screen answers.
    void resume() {
        game.relaunch();
        game.load(StaticSetting::ArcadeScreenName);
        game.run(1.2f);
        ASSERT_TRUE(game.runUntil([] { return !town().StopAllClickToUi(); }));
    }

    /// Quits, changes the saves and comes back.
    void resumeWith(const std::function<void(Save&, SaveArcade&)>& change) {
        game.relaunch();
        Save main = readSave();
        SaveArcade arcade = readSaveArcade();
        change(main, arcade);
        writeSave(main);
        writeSaveArcade(arcade);
        resume();
    }

    void arrive(int money = 0) {
        resumeWith([money](Save& main, SaveArcade&) {
            main.currLevel = 6;
            main.money = money;
            main.adsOffPurchase = true;
        });
    }

    /// A town in which everything is built and only the last quest is left.
    void settle(int money = 0) {
        arrive();
        const auto plots = townPlots();
        resumeWith([&](Save& main, SaveArcade& arcade) {
            main.money = money;
            arcade.ToolsOpen = {ToolsTypeEnum::AXE, ToolsTypeEnum::PICK};
            std::erase_if(arcade.Builds,
                          [](const auto& record) { return record->BuildType == BuildTypeEnum::buildingConstrictor; });
            for (const auto& record : arcade.Builds)
                record->IsBuilded = true;
            for (const auto& [building, type] : plots) {
                arcade.Builds.push_back(std::make_shared<BuildSave>("Site of " + building, false, true, "", building,
                                                                    nullptr, BuildTypeEnum::buildingConstrictor));
                arcade.Builds.push_back(
                    std::make_shared<BuildSave>(building + "(Clone)", false, true, "", "", nullptr, type));
            }
            for (const auto& quest : *arcade.Quests)
                quest->IsStarting = quest->IsComplited = quest->isRewardTaked = quest != arcade.Quests->back();
        });
    }

    /// To the object at that path under "builds", and long enough there to trade.
    void standOn(const std::string& path, float seconds = 1) {
        walker.walk(game, getObject("builds").child(path).position());
        game.run(seconds);
    }

    /// Waits for a window to come to rest first.
    void press(std::string_view path) {
        game.tapWhenReady(path);
        game.run(0.4f);
    }

    static int stock(Kind type) { return town().GetResurse(type); }
    static void give(Kind type, int count) { town().SetResurse(type, count, true); }
    static HeroControllerArcade& hero() { return *HeroControllerArcade::instance; }
    static const QuestData& quest() { return *QuestController::Instance->currentQuest(); }
    static BuildSave& recordOf(SaveArcade& save, std::string_view name) {
        return **std::ranges::find(save.Builds, name, &BuildSave::Name);
    }

    TownWalker walker;

private:
    static std::vector<std::pair<std::string, BuildTypeEnum>> townPlots() {
        using enum BuildSave::BuildTypeEnum;
        return {{"Build_seriff", none},       {"Build_Update", none},        {"Build_blcksmth", blackSmit},
                {"Build_lumber", autoResurs}, {"Building_mine", autoResurs}, {"Build_sawmill", prodaction}};
    }
};

} // namespace dustmark
