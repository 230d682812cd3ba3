#include "engine/render/presenter.h"

#include "engine/platform/window.h"
#include "engine/render/paint.h"

namespace engine {

Presenter::Presenter(Window& window) : window_(window), gpu_(window.renderer()) {}

void Presenter::show(const DrawList& list, bool zooming) {
    SDL_Renderer* renderer = window_.renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (window_.hasGpu()) {
        paint(list, window_.resolution(), gpu_);
    } else {
        software_.setRoughScaling(zooming);
        paint(list, window_.resolution(), software_);
        showSoftwareCanvas();
    }
    SDL_RenderPresent(renderer);
}

bool Presenter::showsRoughly() const {
    return !window_.hasGpu() && software_.paintedRoughly();
}

void Presenter::showSoftwareCanvas() {
    const Bitmap& canvas = software_.canvas();
    if (canvasTextureSize_ != canvas.extent()) {
        canvasTexture_.reset(SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_XRGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, canvas.width(), canvas.height()));
        SDL_SetTextureScaleMode(canvasTexture_.get(), SDL_ScaleModeLinear);
        canvasTextureSize_ = canvas.extent();
    }
    SDL_UpdateTexture(canvasTexture_.get(), nullptr, canvas.row(0), canvas.width() * int{sizeof(Pixel)});
    SDL_RenderCopy(window_.renderer(), canvasTexture_.get(), nullptr, nullptr);
}

} // namespace engine
