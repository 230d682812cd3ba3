#pragma once

#include "engine/scene/object.h"

namespace engine {

class DrawList;

/// Delivers this step's mouse, touch and typing events to the widgets. Called by the frame loop before the scene's
/// own handlers run.
void dispatchInterfaceInput();

/// Lays out what has changed and adds every canvas to `list`, back to front.
void drawInterface(DrawList& list);

/// Whether the latest press landed on a widget. The map ignores taps while this holds; a press on the bare map ends it.
bool isWidgetSelected();
/// Selects a widget as a press would, or with none clears the selection. Selecting an input field starts its editing.
void selectWidget(Object widget);

/// Whether a widget, or something that blocks, lies under that pixel.
bool isOverInterface(Vec2 pixel);

/// Whether an input field is taking the keys, which should then not act as hotkeys.
bool isTyping();

} // namespace engine
