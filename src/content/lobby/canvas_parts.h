#pragma once

#include "content/kit/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"
#include "game/ui/multiplicator_logic_ui.h"

// The parts of the level canvas, from the back to the front. Each adds children to the canvas and sets the fields of
// `MainUI` that point to them.
namespace dustmark::lobby {

/// The height of the row of buttons and counters along the top, from the top.
inline constexpr float topRow = -96;
/// What the footer takes of the screen's foot.
inline constexpr float footerRoom = 230;

/// The sort orders of what lies over the level canvas.
namespace sorting {
/// A hint over the level canvas's own buttons, under every page and window.
inline constexpr int hint = 1;
/// A page of the footer.
inline constexpr int page = 10;
inline constexpr int footer = 20;
inline constexpr int modal = 30;
inline constexpr int developerButtons = 800, developerWindow = 810;
} // namespace sorting

void addScope(MainUI& canvas, Object& scene);
void addReticles(MainUI& canvas, GameTypes type);
void addHud(MainUI& canvas, GameTypes type);
/// The backpack and the flying loot, and their droppers in the scene.
void addLoot(Object& canvas, Object& scene, GameController& controller);
void addFireButton(MainUI& canvas, GameTypes type);
void addLobbyOverlay(MainUI& canvas, Object& scene, GameController& controller);
void addVictoryWindow(MainUI& canvas, GameTypes type, int levelNumber);
void addDefeatWindows(MainUI& canvas, GameTypes type);
/// Over the windows, so that rewards can be seen to arrive.
void addCounters(MainUI& canvas);

void addKillBanners(Object& canvas);
MultiplicatorLogicUi& addMultiplierBar(Object& parent, float bestFactor);
void registerSmallWindows();
void registerEnemyArrow();
void registerLootCards();

/// Lifts a window of the level canvas over the footer and its pages.
inline void makeModal(Object& window) {
    window.getOrAdd<ui::Canvas>().sortOrder = sorting::modal;
}

/// The back of a page of the footer.
inline void addPlankWall(Object& page) {
    kit::wash(page, "Wall", colors::white).picture = loadPicture("skin/planks");
    page.child("Wall").get<ui::Image>().takesTouches = true;
}

inline Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

/// Of one layer, which begins in the first state.
inline std::shared_ptr<const AnimatorGraph> graphOf(std::vector<AnimatorGraph::State> states,
                                                    std::vector<AnimatorGraph::Transition> transitions = {}) {
    AnimatorGraph graph;
    graph.layers.push_back({.states = std::move(states), .transitions = std::move(transitions)});
    return std::make_shared<const AnimatorGraph>(std::move(graph));
}

} // namespace dustmark::lobby
