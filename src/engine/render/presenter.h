#pragma once

#include "engine/render/gpu_painter.h"
#include "engine/render/software_painter.h"

namespace engine {

class DrawList;
class Window;

/// Puts frames on a window, with whichever painter suits its renderer.
class Presenter {
public:
    explicit Presenter(Window& window);

    /// While `zooming`, painting in software stretches what it would otherwise resample.
    void show(const DrawList& list, bool zooming = false);
    /// Whether the frame on the window was stretched, and wants painting again once the zoom holds still.
    bool showsRoughly() const;

private:
    void showSoftwareCanvas();

    Window& window_;
    GpuPainter gpu_;
    SoftwarePainter software_;
    sdl::Owned<SDL_Texture> canvasTexture_;
    Vec2 canvasTextureSize_;
};

} // namespace engine
