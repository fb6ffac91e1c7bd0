#pragma once

#include "engine/tween/tween.h"

namespace dustmark {

namespace ui {
class Text;
}

/// The label that swells and counts up when a skin's level has raised the hero's health.
class TweenHpScaleAndColor : public Component {
public:
    Ref<Object> body;
    Ref<ui::Text> text;
    Color textHighlight;

    void PlayUpgradeAnim(int prevValue, int newValue);
    void Test() { PlayUpgradeAnim(100, 123); }

private:
    void onCreate() override;

    Color defaultTextColor;
    Tween bodySeq, textSeq, _count;
};

} // namespace dustmark
