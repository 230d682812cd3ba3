#pragma once

#include "engine/platform/sdl.h"
#include "engine/render/frame_cache.h"
#include "engine/render/painter.h"

namespace engine {

/// Paints through an accelerated SDL renderer, as textured triangles. A bitmap's texture is kept no longer than the
/// bitmap is.
class GpuPainter : public Painter {
public:
    explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The textures kept, with the cache's own share of the bytes.
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureBytes() const { return textures_.bytes(); }

    void beginFrame(int width, int height) override;
    void endFrame() override;
    void setClip(Rect area) override;
    void fill(Rect area, Color color) override;
    void line(Vec2 from, Vec2 to, float width, Color color) override;
    void stamp(const Bitmap& bitmap, const Stamp& stamp) override;

private:
    struct TextureKey {
        std::uint64_t bitmap = 0;

        bool operator==(const TextureKey&) const = default;
        std::size_t hash() const { return bitmap; }
    };

    struct Texture {
        sdl::Owned<SDL_Texture> handle;
        std::size_t size = 0;
        std::weak_ptr<const void> bitmap; ///< Expires with the bitmap that was uploaded.

        std::size_t bytes() const { return size; }
    };

    Texture upload(const Bitmap& bitmap) const;

    SDL_Renderer* renderer_;
    FrameCache<TextureKey, Texture> textures_{128 * megabyte};
};

} // namespace engine
