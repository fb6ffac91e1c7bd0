/*
 * Fits elements to the screen: one component shifts its element at start, the other rescales its
 * object every frame from its rectangle's present size.
 */
#include "game/ui/behaviours/screen_fitting.h"

#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace dustmark {

void PosAdjustFromScreenRatio::onStart() {
    const float ratio = screenSize().x / screenSize().y;
    const bool applies =
        (enableCase == EnableCase::Greater && ratio > keyRatio) || (enableCase == EnableCase::Less && ratio < keyRatio);
    // The flag is set only when the case applies, as the exchange is skipped otherwise.
    if (!applies || std::exchange(adjusted, true))
        return;
    auto& rect = object().get<ui::Rect>();
    rect.setAnchoredPosition(rect.anchoredPosition() + offset);
}

void UIAspectRatioScaler::Reset() {
    const Vec2 size = object().get<ui::Rect>().size();
    initialWidth = size.x;
    initialHeight = size.y;
}

void UIAspectRatioScaler::onUpdate() {
    if (mode == Mode::None)
        return;
    const Vec2 size = object().get<ui::Rect>().size();
    // A width of 150 against an initialWidth of 100 gives 1.5.
    object().setLocalScale(mode == Mode::Width ? size.x / initialWidth : size.y / initialHeight);
}

} // namespace dustmark
