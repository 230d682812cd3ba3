#pragma once

#include "engine/render/gpu_painter.h"
#include "engine/render/repainter.h"

namespace engine {

class DrawList;
class Window;

/// Puts frames on a window, with whichever painter suits its renderer.
class Presenter {
public:
    explicit Presenter(Window& window);

    /// While `zooming`, painting in software stretches what it would otherwise resample. In software a frame is
    /// painted over the last where it differs, unless it is to be painted `whole`, as when the window lost its picture.
    void show(const DrawList& list, bool zooming = false, bool whole = false);
    /// Whether the frame on the window was stretched, and wants painting again once the zoom holds still.
    bool showsRoughly() const;
    /// In software, makes ahead the scaled tiles that painting `area` of `list` would make (`scaleAhead`).
    void scaleAhead(const DrawList& list, screen::Resolution resolution, Rect area);

private:
    bool showOnWindowSurface(const std::vector<Rect>& areas);
    void showSoftwareCanvas();

    Window& window_;
    GpuPainter gpu_;
    Repainter software_;
    sdl::Owned<SDL_Texture> canvasTexture_;
    Vec2 canvasTextureSize_;
};

} // namespace engine
