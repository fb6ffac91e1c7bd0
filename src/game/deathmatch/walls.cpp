#include "game/deathmatch/walls.h"

#include "engine/tween/tween.h"
#include "game/deathmatch/game_manager.h"

namespace dustmark {

Routine Walls::closeIn() {
    co_await seconds(3);
    for (const Ref<Object>& wall : walls)
        tween::move(*wall, center->position(), moveTime).ease(Ease::Linear);
    // The results may stay open for any time.
    co_await until(Deathmatch::matchIsOver);
    for (const Ref<Object>& wall : walls)
        tween::kill(*wall);
}

} // namespace dustmark
