#pragma once

#include "engine/platform/screen.h"
#include "engine/platform/stuck_buttons.h"

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's one window. It turns the system's events into `input` events; game code uses `screen` instead.
class Window {
public:
    /// Opens a resizable window that suits the display. Throws when there is no display.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The open window, or none in a headless run.
    static Window* current();

    void setIcon(const std::filesystem::path& picture);

    /// Handles everything that has happened since the last call.
    void pollEvents();

    /// Whether the system has spoilt the picture since this was last asked.
    bool takeDamage();

    bool isMinimized() const;
    /// Restores the window if it is minimised, and raises it over the others.
    void bringToFront();

    SDL_Renderer* renderer() const { return renderer_; }

    /// False when the renderer works in software, where our own painter is the faster one.
    bool hasGpu() const { return hasGpu_; }

    screen::Resolution resolution() const { return resolution_; }
    std::vector<screen::Resolution> displayModes() const;
    void setResolution(screen::Resolution resolution, bool fullScreen);
    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);

    void startTextInput(Rect field);
    void stopTextInput();

private:
    bool open(const std::string& title, bool gpu);
    void close();
    void handle(const SDL_Event& event);
    void followWindowSize();
    void usePictureSize(screen::Resolution resolution);
    float pixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool hasGpu_ = false;
    bool damaged_ = true;
    screen::Resolution resolution_;
    StuckButtons stuckButtons_;

    /// Full screen never switches the display's mode: a picture of the chosen size is scaled to fit.
    std::optional<screen::Resolution> fullScreenResolution_;
};

} // namespace engine
