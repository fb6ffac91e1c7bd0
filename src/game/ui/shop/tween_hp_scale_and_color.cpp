/*
 * Plays three tweens side by side: the body's swell, the text's swell with its tint, and the
 * count. The body's 0.5 + 0.5 + 0.2 seconds equal the count's 1.2, so the number settles as the
 * body is back in size.
 */
#include "game/ui/shop/tween_hp_scale_and_color.h"

#include "engine/ui/graphic.h"

#include <fmt/format.h>

namespace dustmark {
namespace {

constexpr Vec3 swollen{1.25f}, usual{1.f};
constexpr float swellSeconds = 0.5f, holdSeconds = 0.5f, shrinkSeconds = 0.2f, tintSeconds = 0.3f, countSeconds = 1.2f;

} // namespace

void TweenHpScaleAndColor::onCreate() {
    // Taken once, before a play can tint the text; a play cut short would otherwise pass its
    // half-way colour on as the usual one.
    defaultTextColor = text->color;
}

void TweenHpScaleAndColor::PlayUpgradeAnim(int prevValue, int newValue) {
    // Two plays at once would fight over the same scales, colour and text.
    for (const Tween& running : {bodySeq, textSeq, _count})
        running.kill();

    bodySeq = tween::sequence(*this)
                  .append(tween::scale(*body, swollen, swellSeconds))
                  .appendInterval(holdSeconds)
                  .append(tween::scale(*body, usual, shrinkSeconds));
    textSeq = tween::sequence(*this)
                  .append(tween::scale(text->object(), swollen, swellSeconds))
                  .join(tween::color(*text, textHighlight, tintSeconds))
                  .appendInterval(holdSeconds)
                  .append(tween::scale(text->object(), usual, shrinkSeconds))
                  .join(tween::color(*text, defaultTextColor, tintSeconds));
    _count = tween::value(*this, static_cast<float>(prevValue), static_cast<float>(newValue), countSeconds,
                          [this](float value) { text->text = fmt::format("+{}", roundToInt(value)); });
}

} // namespace dustmark
