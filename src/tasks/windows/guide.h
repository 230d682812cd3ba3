#pragma once

#include "engine/scene/object.h"

/// The HUD's list of accepted tasks. A line leads to where its task can be finished, or else to its detail.
namespace RenwuZhiyinClass {

/// The parent of the lines, and of the tutorial's first pointer; none outside the game scene.
engine::Object ThisObj();

/// Rebuilds the lines. Call it whenever the accepted tasks or the cargo have changed.
void Refresh();

} // namespace RenwuZhiyinClass
