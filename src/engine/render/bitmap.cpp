/*
 * Makes, reads, writes and halves bitmaps whose colours are multiplied by their opacity. Loading
 * brings a picture into that form, and saving drops the opacity. A bitmap made with a size gets a
 * new id, which its copies share.
 */
#include "engine/render/bitmap.h"

#include "engine/platform/sdl.h"
#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

/// Bitmaps are made on the workers that read pictures too.
std::atomic<std::uint64_t> lastId = 0;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. Negative shares and NaN give 0, and
// shares above 1 give 255.
Pixel toByte(float share) {
    return share > 0 ? static_cast<Pixel>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

Pixel toPixel(Color color) {
    const Pixel opaque = pixels::opaque | toByte(color.r) << 16 | toByte(color.g) << 8 | toByte(color.b);
    return pixels::faded(opaque, toByte(color.a));
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), extent_{static_cast<float>(width), static_cast<float>(height)}, id_(++lastId),
      life_(std::make_shared<const bool>()),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    // Once, before any two workers could read a picture at the same time.
    static const bool canRead = (IMG_Init(IMG_INIT_PNG), true);
    sdl::Owned<SDL_Surface> surface(canRead ? IMG_Load(file.c_str()) : nullptr);
    if (surface && surface->format->BytesPerPixel < 3) // A palette needs the slower conversion.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        return {};

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), surface->w * int{sizeof(Pixel)});
    // SDL delivers colours not yet multiplied by their opacity, so it is taken from the top byte
    // and applied here.
    for (Pixel& pixel : bitmap.pixels_)
        pixel = pixels::faded(pixel | pixels::opaque, pixel >> 24);
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& file) const {
    // The surface borrows these pixels without copying them, and its format ignores the top byte.
    const sdl::Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(row(0)), width_, height_, 32, width_ * int{sizeof(Pixel)}, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        sdl::fail("cannot write " + file.string());
}

// Odd sizes round up: 5 by 3 becomes 3 by 2, while an extent of 5 by 3 becomes exactly 2.5 by 1.5.
Bitmap Bitmap::halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    half.extent_ = extent_ / 2;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height_ - 1));
        Pixel* out = half.row(y);
        for (int x = 0; x < half.width_; ++x) {
            // At an odd edge the last column counts twice: at width 5, `x` 2 averages column 4
            // with itself.
            const int right = std::min(2 * x + 1, width_ - 1);
            out[x] = pixels::average(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return half;
}

} // namespace engine
