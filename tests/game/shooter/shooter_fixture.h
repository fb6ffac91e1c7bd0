#pragma once

#include "content/shooter/parts.h"
#include "engine/scene/scene.h"
#include "game/shooter/enemy.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/folder_list.h"
#include "playtest/thumb.h"
#include "support/level_fixture.h"

namespace dustmark {

/// A contract of the shooter mode, played by touch.
class ShooterTest : public LevelTest {
protected:
    using HeroState = TopDownHero::HeroState;

    /// Opens the scene of the save's contract, and returns when the hero has walked in.
    void enterContract(const Save& save = {.currLevel = 11}) {
        if (game.launched())
            game.relaunch();
        writeSave(save);
        game.load(std::to_string(91 + save.currentContract));
        awaitWalkIn();
    }

    void awaitWalkIn() {
        ASSERT_TRUE(game.runUntil([] { return hero().CurrentHeroState() == HeroState::intro; }));
        ASSERT_TRUE(game.runUntil([] { return hero().CurrentHeroState() == HeroState::idle; }));
        game.run(0.2f);
    }

    /// The first level gives way to an open lane with these entries of a level file. The hero stands at (0, 3).
    void enterLane(const std::string& enemies, const std::string& moreKeys = {}) {
        enterContract();
        destroyNow(manager().Level());
        manager().Chests.clear();
        const Json lane =
            parseJson("{" + moreKeys + R"("climate": "desert", "length": 30, "enemies": [)" + enemies + "]}");
        const Template level{"Lane", [&](Object& root) { shooter::buildLevel(root, lane); }};
        instantiate(level, manager().object()).getInChildren<FolderList>().BakeNavMesh();
        TargetController::Instance->AddEnemysToList();
        foes = TargetController::Instance->EnemyList();
    }

    void walk(Vec3 direction, float seconds) {
        pushStick(game, direction);
        pushStick(game, direction);
        game.run(seconds);
        pushStick(game, {});
    }

    /// The smallest move, which lets the fight begin.
    void stir() { walk(axis::right, 0.02f); }

    /// The hero only stands there and takes it.
    void disarmHero() {
        hero()._shootingRaduisFind = -3; // nothing is in sight
    }

    void killHero() {
        hero().SetDamage(1000, {});
        ASSERT_TRUE(game.runUntil([] { return canTap("Answers/TryAgain"); }));
    }

    static LevelManager& manager() { return *LevelManager::Instance; }
    static HeroControllerShooter& hero() { return *HeroControllerShooter::instance; }
    static float healthLost() { return hero().StartHealth() - hero().heroHealth; }

    Refs<Enemy> foes;
};

} // namespace dustmark
