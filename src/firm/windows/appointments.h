#pragma once

#include "core/services/window_stack.h"
#include "people/rules/picker_state.h"

namespace firmTool {

/// Goes from a window to the person picker, to fill a post. Back returns to the window.
inline void pickPersonFor(choosePeopleTypeEnum post, engine::Object from) {
    choosePeopleWindowClass::choosePeopleType = post;
    windowManagerClass::openNewWindow(from, windowName::choosePeopleWindow);
}

} // namespace firmTool
