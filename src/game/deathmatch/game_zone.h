#pragma once

#include "engine/scene/component.h"

namespace dustmark::ui {
class Text;
}

namespace dustmark::Deathmatch {

/// A scene's own note of the length of a match and the number of its fighters. The match does not go by it, but by
/// `GameManager` and `EnemyManager`.
class GameZone : public Component {
public:
    /// Seconds.
    float gameTime = 60;
    /// The preference "EnemyNumber" takes its place, if there is one.
    int activePlayers = 5;
    Ref<ui::Text> timerText;

private:
    void onStart() override;
};

} // namespace dustmark::Deathmatch
