#pragma once

#include "engine/geometry.h"

#include <vector>

/// The screen the game is shown on. Without a window the values are only remembered, which is what tests read.
namespace engine::screen {

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// The size of the picture in pixels. Screen positions run from its bottom left corner, y upward.
Resolution resolution();

/// The same as a vector.
Vec2 size();

/// The display's modes from smallest to largest. Never empty.
std::vector<Resolution> supportedResolutions();

/// Changes the picture's size and mode; `resolution` gives the new size at once.
void setResolution(Resolution resolution, bool fullScreen);

bool isFullScreen();
void setFullScreen(bool fullScreen);

/// Notes the present size and mode in the data folder, for `restoreMode` in a later run.
void rememberMode();
/// Does nothing if there is no such note, or it makes no sense.
void restoreMode();

/// Keeps the device from dimming or sleeping.
void setKeepAwake(bool keepAwake);

} // namespace engine::screen
