#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Makes its object's button click. Consecutive clicks, on whichever buttons, alternate between two pitches.
class ButtonClickSound : public Component {
    void onStart() override;
    void click();
};

} // namespace dustmark
