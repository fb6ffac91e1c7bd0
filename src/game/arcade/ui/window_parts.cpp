/*
 * Gives the town's windows and signs their common lookups, number formats and animations. Opening
 * and closing both go through `prepare`, which sets whether the window takes touches and cancels a
 * hide still pending from an earlier close.
 */
#include "game/arcade/ui/window_parts.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace dustmark {
namespace {

constexpr float closingSeconds = 0.2f;

/// Gives the player of its clips, which is also the target of its pending hide.
ClipPlayer& prepare(const Object& window, bool takesTouches) {
    // The group is optional, but the clip player below is not.
    if (auto* group = window.find<ui::Group>())
        group->interactable = group->blocksTouches = takesTouches;
    auto& clips = window.get<ClipPlayer>();
    // Without this, a window reopened within the 0.2 seconds would still be hidden by the old
    // close.
    tween::kill(clips);
    return clips;
}

} // namespace

// Returns the text itself, so assigning to the result changes what is shown.
std::string& textIn(const Object& root, std::string_view name) {
    return root.descendant(name).getInChildren<ui::Text>().text;
}

ui::Button& buttonIn(const Object& root, std::string_view name) {
    return root.descendant(name).getInChildren<ui::Button>();
}

std::string outOf(int part, int whole) {
    return toText(part) + "/" + toText(whole);
}

std::string gain(int amount) {
    return "+" + toText(amount);
}

void setAnimating(const Object& object, bool animating) {
    object.get<Animator>().setEnabled(animating);
}

void playState(const Object& object, std::string_view state) {
    setAnimating(object, true);
    object.get<Animator>().play(state);
}

void fadeSign(const Object& sign, bool in) {
    playState(sign, in ? "Resourses_alpha" : "Resourses_alpha_out");
}

void openWindow(Object& window, bool animated) {
    // Activated before its clip is played.
    window.setActive(true);
    ClipPlayer& clips = prepare(window, true);
    if (animated)
        clips.play("IN_window");
}

void closeWindow(Object& window, std::function<void()> then) {
    ClipPlayer& clips = prepare(window, false);
    clips.play("OUT_window");
    // The window is captured by reference, so it has to exist until the delay ends. If the hide is
    // cancelled, `then` does not run either.
    tween::after(clips, closingSeconds, [&window, then = std::move(then)] {
        window.setActive(false);
        then();
    });
}

} // namespace dustmark
