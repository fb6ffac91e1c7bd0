#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// The lobby's way into the town. It hides its button until the town is open to the player.
class TownButton : public Component {
    void onStart() override;
    void goToTown();
};

} // namespace dustmark
