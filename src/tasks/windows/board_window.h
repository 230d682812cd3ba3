#pragma once

#include "engine/scene/object.h"

namespace getRenwuWindowClass {

/// Shows the board of the city in use, with no task selected, over `from`, to which Back returns.
void open(engine::Object from);

} // namespace getRenwuWindowClass
