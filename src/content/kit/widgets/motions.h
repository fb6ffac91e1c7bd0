#pragma once

#include "engine/animation/clip.h"

namespace dustmark {
class Object;
}

/// The interface's standard clips. `path` is the child that moves; add events before sharing one.
namespace dustmark::kit::motion {

/// 0.3 s.
Clip popIn(std::string name = "popIn", std::string path = {});
/// 0.2 s.
Clip popOut(std::string name = "popOut", std::string path = {});
/// Of the object's group, or else its graphic.
Clip fade(std::string name, float from, float to, float seconds, std::string path = {});

// These loop.
Clip pulse(std::string name = "pulse", std::string path = {});
/// Brightens and fades.
Clip shine(std::string name = "shine", std::string path = {});
/// Rocks now and then, asking to be pressed.
Clip wiggle(std::string name = "wiggle", std::string path = {});
Clip spin(std::string name = "spin", std::string path = {}, float seconds = 12);

/// Has the object play the clip, on real time, whenever it is activated: `motion::play(offer, motion::pulse())`.
Object& play(Object& object, Clip clip);

} // namespace dustmark::kit::motion
