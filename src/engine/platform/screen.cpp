/*
 * Reads and changes the size and mode of the picture, and carries them from one run to the next in
 * a small text file. Questions go to the current window, or to an imaginary screen when there is
 * none. Changes are written to the imaginary screen in either case and passed on to a window if
 * one exists.
 */
#include "engine/platform/screen.h"

#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl.h"
#include "engine/platform/window.h"

#include <fstream>

namespace engine::screen {
namespace {

/// What stands in for the window in a headless run.
struct ImaginaryScreen {
    Resolution resolution{1920, 1080};
    std::vector<Resolution> modes{{1280, 720}, {1600, 900}, {1920, 1080}};
    bool fullScreen = false;
};

ImaginaryScreen imaginary;

std::filesystem::path modeFile() {
    return dataFolder() / "screen.txt";
}

} // namespace

Resolution resolution() {
    const Window* window = Window::current();
    return window != nullptr ? window->resolution() : imaginary.resolution;
}

Vec2 size() {
    const Resolution pixels = resolution();
    return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

std::vector<Resolution> supportedResolutions() {
    const Window* window = Window::current();
    std::vector<Resolution> modes = window != nullptr ? window->displayModes() : imaginary.modes;
    // A window may report no modes; the present resolution then stands in, so callers can rely on
    // one entry.
    if (modes.empty())
        modes.push_back(resolution());
    return modes;
}

void setResolution(Resolution resolution, bool fullScreen) {
    imaginary.resolution = resolution;
    imaginary.fullScreen = fullScreen;
    if (Window* window = Window::current())
        window->setResolution(resolution, fullScreen);
}

bool isFullScreen() {
    const Window* window = Window::current();
    return window != nullptr ? window->isFullScreen() : imaginary.fullScreen;
}

void setFullScreen(bool fullScreen) {
    imaginary.fullScreen = fullScreen;
    if (Window* window = Window::current())
        window->setFullScreen(fullScreen);
}

void rememberMode() {
    std::ofstream note(modeFile());
    // Written in the order that restoreMode reads, for example "1920 1080 0" for a window.
    // Flushing first brings a failed write to light before the stream is tested.
    note << resolution().width << ' ' << resolution().height << ' ' << isFullScreen() << '\n' << std::flush;
    if (!note)
        logWarning("cannot write " + modeFile().string());
}

void restoreMode() {
    const auto isSane = [](int pixels) { return pixels >= 360 && pixels <= 8192; };
    Resolution size;
    bool fullScreen = false;
    // A missing file or a malformed number fails the read and changes nothing. "1280 720 1" is
    // applied, but "100 720 0" is not, as 100 is below the least side of 360.
    if (std::ifstream(modeFile()) >> size.width >> size.height >> fullScreen && isSane(size.width) &&
        isSane(size.height))
        setResolution(size, fullScreen);
}

void setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine::screen
