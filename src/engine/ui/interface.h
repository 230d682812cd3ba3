#pragma once

#include "engine/scene/object.h"

namespace engine {

class DrawList;

/// Delivers this step's mouse, touch and typing events to the widgets. Called by the frame loop before the scene's
/// own handlers run.
void dispatchInterfaceInput();

/// Lays out what has changed and adds every canvas to `list`, back to front.
void drawInterface(DrawList& list);

/// Adds a hidden box to `list` as it would be drawn if it were shown, and lays it out for that.
void drawAsShown(DrawList& list, Object hidden);

/// For time to spare in the frame loop: lays out the next few hidden windows of the running scene that were opened in
/// it before, in this run, as they will stand when shown, and has the pictures that they would draw read ahead
/// (`readPicturesAhead`), while no other reading is under way and no scene is being loaded. Each such window once
/// while its scene runs. Whether any are left.
bool readWindowsAhead();

/// Whether the latest press landed on a widget. The map ignores taps while this holds; a press on the bare map ends it.
bool isWidgetSelected();
/// Selects a widget as a press would, or with none clears the selection. Selecting an input field starts its editing.
void selectWidget(Object widget);

/// Whether a widget, or something that blocks, lies under that pixel.
bool isOverInterface(Vec2 pixel);

/// Whether an input field is taking the keys, which should then not act as hotkeys.
bool isTyping();

} // namespace engine
