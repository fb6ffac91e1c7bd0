/*
 * Begins a preset fade or scale from its start value, first killing the tween still running on the
 * same target so that two never drive one value.
 */
#include "game/ui/preset_tweens.h"

#include "engine/ui/canvas.h"

namespace dustmark {

Tween AlphaTween::begin() {
    auto& group = object().get<ui::Group>();
    tween::kill(group);
    group.alpha = from;
    return tween::fade(group, to, duration);
}

Tween ScaleTween::begin() {
    tween::kill(object());
    object().setLocalScale(from);
    return tween::scale(object(), to, duration).ease(ease);
}

} // namespace dustmark
