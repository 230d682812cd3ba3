#pragma once

#include "engine/scene/object.h"

namespace clickMain {
/// Puts the move-here button on a city's node, unless it has one.
void addMoveButton(engine::Object node);
} // namespace clickMain

namespace clickCity {
/// Removes the button that the last tap placed.
void cleanMoveButton();
/// Removes the button from every city.
void CleanAllMoveButton();
} // namespace clickCity
