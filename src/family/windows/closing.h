#pragma once

#include "core/services/window_stack.h"

/// Ends a window that closes by itself. Unlike Back it works under a message, and never closes another window.
inline void closeAndReturn(engine::Object window) {
    if (backButtonClass::topWindow() == window)
        backButtonClass::closeTopWindow();
    else
        backButtonClass::dismissWindow(window);
}
