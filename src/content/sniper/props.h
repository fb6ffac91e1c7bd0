#pragma once

#include "content/sniper/stage.h"

// The things in a level that a bullet or a blast does something to.
namespace dustmark::sniper {

// props.cpp
void addBarrel(Stage& stage, Entry& entry);
void addBottle(Stage& stage, Entry& entry);
/// A set piece that bullets and blasts throw about.
void addLooseProp(Stage& stage, Entry& entry);

// traps.cpp
void addFallingTrap(Stage& stage, Entry& entry);
// These two lie idle until a blast reaches them.
void addKillBox(Stage& stage, Entry& entry);
void addSafeArea(Stage& stage, Entry& entry);

// escape.cpp
/// The place that the target runs for, and what waits for him there.
void addEscape(Stage& stage, Entry& entry);
void registerEscapeArrow();

/// A new child of "Level_stuff" that is turned as a set piece would be.
Object& placeProp(const Stage& stage, Entry& entry, std::string name);

} // namespace dustmark::sniper
