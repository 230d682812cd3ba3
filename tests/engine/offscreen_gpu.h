#pragma once

#include "engine/platform/sdl.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_painter.h"
#include "engine/render/paint.h"

#include <optional>
#include <string_view>

/// The graphics-card painter on an OpenGL renderer that needs no display: the system's OpenGL in software stands in
/// for the graphics card.
class OffscreenGpu {
public:
    explicit OffscreenGpu(engine::screen::Resolution size) : size_(size) {
        // Over what the shell may ask of SDL, such as SDL_RENDER_DRIVER=software, or a desktop's own video driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        // The OpenGL in software leaves some of what it allocated to be freed as the process ends, which the
        // sanitizers' leak check takes for a leak if it is unloaded before: so it stays loaded, and video too.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
            engine::sdl::fail("no OpenGL without a display");
        window_.reset(SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (window_)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_RendererInfo info{};
        if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::string_view(info.name) != "opengl")
            engine::sdl::fail("no OpenGL without a display");
        painter_.emplace(renderer_.get());
    }
    OffscreenGpu(const OffscreenGpu&) = delete;
    OffscreenGpu& operator=(const OffscreenGpu&) = delete;
    ~OffscreenGpu() {
        painter_.reset();
        renderer_.reset();
        window_.reset();
        SDL_ResetHints();
    }

    engine::GpuPainter& painter() { return *painter_; }

    /// Paints a frame as the window would, and reads it back.
    engine::Bitmap paint(const engine::DrawList& list) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        engine::paint(list, size_, *painter_);
        engine::Bitmap frame(size_.width, size_.height);
        if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.row(0),
                                 size_.width * int{sizeof(engine::Pixel)}) != 0)
            engine::sdl::fail("cannot read the frame back");
        SDL_RenderPresent(renderer_.get());
        return frame;
    }

private:
    engine::screen::Resolution size_;
    engine::sdl::Owned<SDL_Window> window_;
    engine::sdl::Owned<SDL_Renderer> renderer_;
    std::optional<engine::GpuPainter> painter_;
};
