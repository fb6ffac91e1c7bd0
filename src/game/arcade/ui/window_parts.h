#pragma once

#include "engine/base/text.h"
#include "engine/ui/controls.h"

// What the town's windows and signs have in common.
namespace dustmark {

/// The text on or below the descendant of that name.
std::string& textIn(const Object& root, std::string_view name);
ui::Button& buttonIn(const Object& root, std::string_view name);
/// "12/40"
std::string outOf(int part, int whole);
/// "+12"
std::string gain(int amount);

/// Enables or disables the object's animator.
void setAnimating(const Object& object, bool animating);
/// Enables it and plays the state.
void playState(const Object& object, std::string_view state);
/// Plays "Resourses_alpha" or "Resourses_alpha_out".
void fadeSign(const Object& sign, bool in);

// A window has the clips "IN_window" and "OUT_window". One that has a group takes no touches while it closes.
void openWindow(Object& window, bool animated = true);
/// `then` follows when it is hidden. Opening it again before that calls the closing off.
void closeWindow(
    Object& window, std::function<void()> then = [] {});

} // namespace dustmark
