#pragma once

#include "engine/scene/object.h"

namespace dustmark {

namespace ui {
class Button;
}

/// Explains the league table: by itself the first time, and whenever its button is pressed. Any press puts it away,
/// a press of its button too.
class HeaderTutorTip : public Component {
public:
    Ref<ui::Button> button;
    /// Holds a text.
    Ref<Object> tip;

private:
    enum class State { Hidden, Animating, Shown };

    void onStart() override;
    void onUpdate() override;

    Routine showTheFirstTime();
    void toggle();
    void show();
    void hide();

    State _state = State::Hidden;
    /// The touch that is down, or was last, put the tip away; its release on the button must not bring it back.
    bool _putAwayByThisTouch = false;
};

} // namespace dustmark
