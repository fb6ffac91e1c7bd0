#pragma once

#include "engine/scene/component.h"

namespace dustmark::Deathmatch {

/// The state and the length of the match.
class GameManager : public Component {
public:
    enum class GameStates { init, ingame, endGame };

    static inline Ref<GameManager> Instance;

    /// Seconds.
    float gameTime = 60;

    GameStates GameState() const { return gameState; }
    void StartGame();
    void EndGame();

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;

    GameStates gameState = GameStates::init;
};

/// Nobody moves or fires before the countdown is over, or after the clock has run out.
inline bool matchIsOn() {
    return GameManager::Instance->GameState() == GameManager::GameStates::ingame;
}

inline bool matchIsOver() {
    return GameManager::Instance->GameState() == GameManager::GameStates::endGame;
}

} // namespace dustmark::Deathmatch
