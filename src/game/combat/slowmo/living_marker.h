#pragma once

#include "game/combat/human.h"

namespace dustmark {

/// Shows where a bandit hides, for as long as he lives. It hangs below his figure.
class LivingMarker : public Component {
    void onLateUpdate() override {
        if (object().findInParents<Human>()->IsDead)
            object().setActive(false);
    }
};

} // namespace dustmark
