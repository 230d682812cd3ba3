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

/// For time to spare in the frame loop: looks over the hidden windows of the running scene, a few at a time, laid out
/// as they will stand when shown, for the pictures that they would have to read (`picturesLacking`). Once all are
/// looked over, has read ahead (`pictures::readAhead`) all that those opened in this scene before, in this run, lack.
/// Where none was, it guesses: for the windows that would read most first, what they draw halved at least once,
/// within a screen of pixels. Once while its scene runs, and not while a scene is being loaded. Whether it has more to
/// do.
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
