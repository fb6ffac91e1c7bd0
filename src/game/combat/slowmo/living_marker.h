#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Shows where a bandit hides, for as long as he lives, at about one size on the screen. It hangs below his figure.
class LivingMarker : public Component {
    void onLateUpdate() override;
};

} // namespace dustmark
