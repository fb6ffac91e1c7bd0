#pragma once

#include "content/kit/figures/clips.h"
#include "engine/animation/animator.h"

namespace dustmark {
class Human;
}

namespace dustmark::sniper {

/// What an idle figure does instead of just standing.
enum class Pastime { None, Sit, Talk };

/// The states of a `Human` who holds that; made anew, for a kind of figure that adds states of its own.
AnimatorGraph makeBanditGraph(kit::Grip grip);

/// Gives the figure an animator whose events and hooks call `human`, whose role and speeds must be set.
Animator& animateBandit(Human& human, kit::Grip grip, Pastime pastime = Pastime::None);

} // namespace dustmark::sniper
