#pragma once

#include "engine/ui/box.h"

// The arithmetic of rows, columns, grids and stacks. Rectangles here are measured from a box's top left corner.
namespace engine::flow {

/// The room that the children ask for, inside the box's padding.
Extent childrenWidth(const Box& box);
Extent childrenHeight(const Box& box, float innerWidth);

/// Seats and arranges every shown child.
void seatChildren(const Box& box);

/// Where a child goes that is placed without regard to its siblings.
Rect areaAlone(Box& child, const Box& parent);

} // namespace engine::flow
