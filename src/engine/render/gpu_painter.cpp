/*
 * Turns a frame's strokes into SDL renderer calls: fills as plain rectangles, lines as coloured
 * triangles and stamps as textured ones. Fills and lines carry straight alpha and use the blend
 * mode set when the frame begins, while stamps carry premultiplied tints and use the mode set on
 * their texture. Textures are uploaded at a bitmap's first stamp and kept in a cache under the
 * bitmap's id.
 */
#include "engine/render/gpu_painter.h"

#include "engine/plane.h"

#include <array>

namespace engine {
namespace {

// Half-transparent white comes out as about (128, 128, 128, 128) premultiplied, and as (255, 255,
// 255, 128) otherwise: taking the colour at full alpha leaves its channels unscaled.
SDL_Color toSdl(Color color, bool premultiplied) {
    const Pixel pixel = toPixel(premultiplied ? color : color.withAlpha(1));
    const auto byte = [](Pixel value) { return static_cast<Uint8>(value); };
    return {byte(pixel >> 16), byte(pixel >> 8), byte(pixel), byte(toPixel(color) >> 24)};
}

SDL_Rect toSdl(Rect area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

} // namespace

void GpuPainter::beginFrame(int /*width*/, int /*height*/) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_.dropIf([](const Texture& texture) { return texture.bitmap.expired(); });
}

void GpuPainter::endFrame() {
    // The clip is the renderer's own state and would otherwise cut off whatever is drawn after the
    // frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.endFrame();
}

void GpuPainter::setClip(Rect area) {
    const SDL_Rect clip = toSdl(area);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void GpuPainter::fill(Rect area, Color color) {
    const SDL_Color paint = toSdl(color, false);
    const SDL_Rect target = toSdl(area);
    SDL_SetRenderDrawColor(renderer_, paint.r, paint.g, paint.b, paint.a);
    SDL_RenderFillRect(renderer_, &target);
}

void GpuPainter::line(Vec2 from, Vec2 to, float width, Color color) {
    // A solid core with half a circle at each end, and around it a rim one pixel wide that fades out.
    constexpr int pointsPerEnd = 7;
    constexpr int points = 2 * pointsPerEnd;
    const float length = distance(from, to);
    // A line without length has no direction; any will do, as its two half circles then make a
    // dot.
    const Vec2 direction = length > 0 ? (to - from) / length : Vec2{1, 0};
    const SDL_Color solid = toSdl(color, false);
    const SDL_Color clear = toSdl(color.withAlpha(0), false);

    std::array<SDL_Vertex, 2 * points> vertices{};
    std::vector<int> indices;
    for (int point = 0; point < points; ++point) {
        const bool atStart = point >= pointsPerEnd;
        const float turn = static_cast<float>(point % pointsPerEnd) * 180 / (pointsPerEnd - 1);
        // The turn runs in steps of 30 degrees, from -90 to 90 about `to` and then from 90 to 270
        // about `from`, so the points follow the outline in one closed loop.
        const Vec2 outward = rotated(direction, turn + (atStart ? 90.0f : -90.0f));
        // At width 3 the core reaches 1 pixel out and the rim 2, so the fade is half done at 1.5,
        // the line's true edge. Below width 1 the core shrinks to the line itself and only the rim
        // has breadth.
        const Vec2 core = (atStart ? from : to) + outward * std::max(width / 2 - 0.5f, 0.0f);
        const Vec2 rim = core + outward;
        vertices[point] = {{core.x, core.y}, solid};
        vertices[points + point] = {{rim.x, rim.y}, clear};
        const int next = (point + 1) % points;
        // A fan from point 0 fills the convex core, and two more triangles fill each piece of rim.
        indices.insert(indices.end(), {0, point, next, point, points + point, next});
        indices.insert(indices.end(), {next, points + point, points + next});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), vertices.size(), indices.data(),
                       static_cast<int>(indices.size()));
}

void GpuPainter::stamp(const Bitmap& bitmap, const Stamp& stamp) {
    const Texture& texture = textures_.get({bitmap.id()}, [&] {
        Texture made = upload(bitmap);
        // Set from the bitmap asked for, since `upload` may have used a halved copy that is
        // already gone.
        made.bitmap = bitmap.lifetime();
        return made;
    });
    if (!texture.handle)
        return;

    constexpr std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    const SDL_Color tint = toSdl(stamp.tint, true);
    const Rect target = stamp.rotation != 0 ? stamp.target : onWholePixels(stamp.target);
    std::array<SDL_Vertex, corners.size()> vertices{};
    std::ranges::transform(corners, vertices.begin(), [&](Vec2 corner) {
        const Vec2 offset{(corner.x - 0.5f) * target.width, (corner.y - 0.5f) * target.height};
        // Screen y runs downward, so the anticlockwise angle is negated.
        const Vec2 at = target.centre() + (stamp.rotation != 0 ? rotated(offset, -stamp.rotation) : offset);
        const float x = stamp.source.x + (stamp.flipX ? 1 - corner.x : corner.x) * stamp.source.width;
        const float y = stamp.source.y + (stamp.flipY ? 1 - corner.y : corner.y) * stamp.source.height;
        // SDL refuses the whole shape if rounding leaves a corner just outside the texture.
        const auto share = [](float pixels, int of) { return std::clamp(pixels / static_cast<float>(of), 0.0f, 1.0f); };
        // Shares of the bitmap's size, not pixels, so they also fit a texture made from a halved
        // copy.
        return SDL_Vertex{{at.x, at.y}, tint, {share(x, bitmap.width()), share(y, bitmap.height())}};
    });
    SDL_RenderGeometry(renderer_, texture.handle.get(), vertices.data(), vertices.size(), triangles.data(),
                       triangles.size());
}

GpuPainter::Texture GpuPainter::upload(const Bitmap& bitmap) const {
    sdl::Owned<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                      bitmap.width(), bitmap.height()));
    if (!texture) // Too large for this graphics card: a coarser picture is better than none.
        return bitmap.width() > 1 || bitmap.height() > 1 ? upload(bitmap.halved()) : Texture{};

    // The bitmap's colours are already multiplied by their alpha, so they are added whole.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(0), bitmap.width() * int{sizeof(Pixel)});
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // After halving, these are the bytes of the smaller copy, which is what the cache must count.
    return {std::move(texture), bitmap.bytes()};
}

} // namespace engine
