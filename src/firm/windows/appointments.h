#pragma once

#include "core/services/window_stack.h"
#include "people/windows/picker.h"

namespace firmTool {

/// Goes from a window to the person picker, to fill a post. Back returns to the window.
inline void pickPersonFor(choosePeopleTypeEnum post, engine::Object from) {
    choosePeopleWindowClass::open(from, {.choosePeopleType = post});
}

} // namespace firmTool
