/*
 * Opens the SDL window with its renderer and turns what SDL reports into changes of size, damage
 * and `input` events. Construction starts SDL's video, tries a renderer on the graphics card, and
 * falls back on a software one. After that `pollEvents` drains SDL's queue: a quit, a new size and
 * an exposed window are dealt with here, and the rest is offered to `translateEvent`. Changes of
 * size end in `usePictureSize`, which marks the picture as damaged until `takeDamage` is called.
 */
#include "engine/platform/window.h"

#include "engine/platform/platform.h"
#include "engine/platform/sdl.h"
#include "engine/platform/system_events.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace engine {
namespace {

using screen::Resolution;

constexpr std::array<Resolution, 4> startSizes{{{1920, 1080}, {1600, 900}, {1280, 720}, {960, 540}}};
constexpr Resolution smallestSize{640, 360};
constexpr int titleBarHeight = 40;

Window* openWindow = nullptr;

/// What this really is, whichever platform the game has been told to behave as.
bool isLinux() {
    return platformNamed(SDL_GetPlatform()) == Platform::Linux;
}

/// Loading OpenGL only to learn that it is imitated in software costs time and memory that are never given back.
bool mayHaveGpu() {
    if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(wanted) != "software";
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return !isLinux() || std::ranges::any_of(devices, [](const char* path) { return std::filesystem::exists(path); });
}

void startVideo() {
    // Without these two, SDL could make mouse events out of touches or touches out of mouse
    // events, and one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game may ask before it closes; a quit from the system, or a signal, still ends it at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise the software renderer loads OpenGL just to show its result, at a cost of 100 MB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Wayland cannot work without its folder, and merely trying it prints a complaint.
    if (isLinux() && SDL_getenv("XDG_RUNTIME_DIR") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        sdl::fail("no display is available");

    // Finding no display, SDL falls back on a driver that shows nothing. That is only right if it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // The constructor is about to fail, so `~Window` will not run and the subsystem must be
        // shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display is available");
    }
}

// With 1920 by 1040 usable, 1080 + 40 is too tall but 900 + 40 fits, so the window starts at 1600
// by 900. If the display's bounds cannot be had, `room` stays empty and the smallest size is used.
Resolution startSize() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    for (const Resolution size : startSizes) {
        // Room is left for the title bar, except on a screen so small that every pixel is needed.
        const int margin = size.height > 720 ? titleBarHeight : 0;
        if (size.width <= room.w && size.height + margin <= room.h)
            return size;
    }
    return smallestSize;
}

/// Whether `renderer` runs on a graphics card, rather than in software or on an imitation of OpenGL.
bool isAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0)
        return false;
    // Other accelerated backends are taken at their word, and so is a driver chosen by hint.
    // OpenGL needs a closer look, because a software implementation of it can carry the
    // accelerated flag too.
    if (!std::string_view(info.name).starts_with("opengl") || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr)
        return true;

    constexpr unsigned glRenderer = 0x1F01;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* device = glGetString != nullptr ? glGetString(glRenderer) : nullptr;
    const std::string_view name = device != nullptr ? device : "";
    return !name.starts_with("llvmpipe") && !name.starts_with("softpipe");
}

} // namespace

// The window stays hidden while renderers are tried, so a failed first attempt never shows.
// `openWindow` is set last, so `current` cannot return a window that is still being set up.
Window::Window(const std::string& title) {
    startVideo();
    const bool openedOnGpu = mayHaveGpu() && open(title, true);
    if (!openedOnGpu && !open(title, false))
        sdl::fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, smallestSize.width, smallestSize.height);
    SDL_ShowWindow(window_);
    // Starting video turns text input on where there is no on-screen keyboard, so it is switched
    // off until `startTextInput`.
    SDL_StopTextInput();
    followWindowSize();
    openWindow = this;
}

Window::~Window() {
    openWindow = nullptr;
    close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Succeeds only if the renderer is of the kind asked for. If `gpu` is set but SDL yields a
// software one, everything is closed again and the constructor makes a second attempt.
bool Window::open(const std::string& title, bool gpu) {
    const Resolution size = startSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    // Must come before the renderer is created, which reads the hint. The override priority beats
    // a driver named in the environment.
    if (!gpu)
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    if (window_ != nullptr)
        renderer_ = SDL_CreateRenderer(window_, -1, gpu ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE);
    hasGpu_ = renderer_ != nullptr && isAccelerated(renderer_);
    if (renderer_ != nullptr && hasGpu_ == gpu)
        return true;
    close();
    return false;
}

// Pointers are cleared as they are destroyed, so calling this again does no harm. The renderer
// goes first because it draws on the window.
void Window::close() {
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    if (window_ != nullptr)
        SDL_DestroyWindow(std::exchange(window_, nullptr));
}

Window* Window::current() {
    return openWindow;
}

void Window::setIcon(const std::filesystem::path& picture) {
    if (const sdl::Owned<SDL_Surface> icon{IMG_Load(picture.c_str())})
        SDL_SetWindowIcon(window_, icon.get());
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        for (const SDL_Event& press : stuckButtons_.note(event))
            handle(press);
        handle(event);
    }
    stuckButtons_.look(window_);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        requestQuit();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        followWindowSize();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        damaged_ = true;
    else if (auto translated = translateEvent(event, screen::size()))
        input::post(std::move(*translated));
}

bool Window::takeDamage() {
    return std::exchange(damaged_, false);
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::bringToFront() {
    if (isMinimized())
        SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

std::vector<Resolution> Window::displayModes() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    std::vector<Resolution> modes;
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, index, &mode) == 0)
            modes.push_back({mode.w, mode.h});
    }
    // A display may list a size once for each refresh rate, such as 1920 by 1080 at 60 and 144 Hz.
    // Sorting brings equal ones together, which `unique` needs to drop them.
    std::ranges::sort(modes, {}, [](Resolution mode) { return std::tuple(mode.width, mode.height); });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

void Window::setResolution(Resolution resolution, bool fullScreen) {
    // Goes first, because a change of mode clears `fullScreenResolution_`, which is set just
    // after.
    setFullScreen(fullScreen);
    if (fullScreen) {
        fullScreenResolution_ = resolution;
    } else {
        // SDL sizes windows in points: at a density of 2, a choice of 1920 by 1080 pixels asks for
        // 960 by 540.
        const float density = pixelsPerPoint();
        SDL_RestoreWindow(window_);
        SDL_SetWindowSize(window_, static_cast<int>(static_cast<float>(resolution.width) / density),
                          static_cast<int>(static_cast<float>(resolution.height) / density));
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_)));
        SDL_SetWindowPosition(window_, centred, centred);
    }
    usePictureSize(resolution);
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreen())
        return;
    // A size chosen earlier lapses on a change of mode, and the picture takes the window's own
    // pixels until `setResolution` names another.
    fullScreenResolution_.reset();
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    followWindowSize();
}

void Window::followWindowSize() {
    Resolution pixels;
    SDL_GetWindowSizeInPixels(window_, &pixels.width, &pixels.height);
    usePictureSize(fullScreenResolution_.value_or(pixels));
}

void Window::usePictureSize(Resolution resolution) {
    resolution_ = resolution;
    // This also has SDL report the pointer in the picture's pixels, whatever the display's density.
    SDL_RenderSetLogicalSize(renderer_, resolution.width, resolution.height);
    damaged_ = true;
}

float Window::pixelsPerPoint() const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetWindowSizeInPixels(window_, &pixels, nullptr);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

void Window::startTextInput(Rect field) {
    // `field` counts from the bottom, SDL from the top: on a picture 1080 high, a field at y 100
    // and 40 high has its top at 940.
    const float top = static_cast<float>(resolution_.height) - field.y - field.height;
    SDL_Point topLeft{};
    SDL_Point bottomRight{};
    SDL_RenderLogicalToWindow(renderer_, field.x, top, &topLeft.x, &topLeft.y);
    SDL_RenderLogicalToWindow(renderer_, field.x + field.width, top + field.height, &bottomRight.x, &bottomRight.y);
    const SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (SDL_IsTextInputActive() == SDL_FALSE)
        SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::stopTextInput() {
    SDL_StopTextInput();
}

} // namespace engine
