#pragma once

#include "engine/render/draw_list.h"

namespace dustmark {

/// A list that gives the same picture through `toClip` in fewer batches: those out of sight are left out, and each of
/// the others joins an earlier one of its texture when nothing that is drawn between the two overlaps it.
DrawList regrouped(const DrawList& list, const Mat4& toClip);

} // namespace dustmark
