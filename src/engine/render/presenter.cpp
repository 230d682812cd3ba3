/*
 * Puts a draw list on the window, by the GPU where the window has one and otherwise by painting
 * into a canvas in memory. The software way reports which areas it painted, and first tries to
 * copy just those into the window's own surface. If that cannot be done, the whole canvas goes
 * through a texture and the renderer instead. Both ways of showing read the canvas that the paint
 * before them left.
 */
#include "engine/render/presenter.h"

#include "engine/platform/window.h"
#include "engine/render/paint.h"

namespace engine {

Presenter::Presenter(Window& window) : window_(window), gpu_(window.renderer()) {}

void Presenter::show(const DrawList& list, bool zooming, bool whole) {
    SDL_Renderer* renderer = window_.renderer();
    if (window_.hasGpu()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        paint(list, window_.resolution(), gpu_);
        SDL_RenderPresent(renderer);
        return;
    }
    software_.painter().setRoughScaling(zooming);
    const std::vector<Rect>& areas = software_.paint(list, window_.resolution(), whole);
    if (!showOnWindowSurface(areas))
        showSoftwareCanvas();
}

bool Presenter::showsRoughly() const {
    return !window_.hasGpu() && software_.painter().paintedRoughly();
}

void Presenter::scaleAhead(const DrawList& list, screen::Resolution resolution, Rect area) {
    if (!window_.hasGpu())
        engine::scaleAhead(list, resolution, area, software_.painter());
}

/// Where the window holds a picture of the canvas's size, only what changed is copied into it and handed on.
bool Presenter::showOnWindowSurface(const std::vector<Rect>& areas) {
    SDL_Window* window = SDL_RenderGetWindow(window_.renderer());
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    const Bitmap& canvas = software_.canvas();
    // Rows and columns are copied one to one, so a surface of another size is left to the texture,
    // which is stretched to fit.
    if (surface == nullptr || surface->w != canvas.width() || surface->h != canvas.height())
        return false;
    // Nothing was painted anew, so this counts as shown and keeps the texture path from running.
    if (areas.empty())
        return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return false;
    std::vector<SDL_Rect> rects;
    bool copied = true;
    for (const Rect& area : areas) {
        const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                            static_cast<int>(area.height)};
        // With a pitch of 7680 and 4 bytes a pixel, an area at x 10, y 2 starts 2 * 7680 + 10 * 4
        // = 15400 bytes in.
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + rect.y * surface->pitch +
                       rect.x * surface->format->BytesPerPixel;
        // After one failure the remaining areas are not converted; the surface is still unlocked
        // below, and the false result sends the whole canvas by texture.
        copied = copied && SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, canvas.row(rect.y) + rect.x,
                                             canvas.width() * int{sizeof(Pixel)}, surface->format->format, target,
                                             surface->pitch) == 0;
        rects.push_back(rect);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return copied && SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0;
}

void Presenter::showSoftwareCanvas() {
    SDL_Renderer* renderer = window_.renderer();
    const Bitmap& canvas = software_.canvas();
    // The texture is kept from frame to frame and made again only when the canvas changes size.
    if (canvasTextureSize_ != canvas.extent()) {
        canvasTexture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                               canvas.width(), canvas.height()));
        SDL_SetTextureScaleMode(canvasTexture_.get(), SDL_ScaleModeLinear);
        canvasTextureSize_ = canvas.extent();
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_UpdateTexture(canvasTexture_.get(), nullptr, canvas.row(0), canvas.width() * int{sizeof(Pixel)});
    SDL_RenderCopy(renderer, canvasTexture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace engine
