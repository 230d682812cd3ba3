#include "engine/render/pictures.h"

#include "engine/hash.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/render/frame_cache.h"

#include <array>
#include <utility>

namespace engine::pictures {
namespace {

constexpr int mostHalvings = 8;

struct SpriteKey {
    const SpriteInfo* sprite = nullptr;
    int halvings = 0;

    bool operator==(const SpriteKey&) const = default;
    std::size_t hash() const { return hashOf(sprite, halvings); }
};

struct GlyphKey : font::GlyphRequest {
    std::size_t hash() const { return hashOf(character, bold, size, shift, spread); }
};

/// Room for the map's ground around the view at the widest zoom that draws it at full size, with what lies over it;
/// panning further lets the ground go that lies furthest behind.
FrameCache<SpriteKey, Bitmap> sprites(48 * megabyte);
FrameCache<GlyphKey, Glyph> glyphs(8 * megabyte);
bool dropAfterFrame = false;

Bitmap decode(Sprite sprite) {
    Bitmap bitmap = Bitmap::load(fileOf(sprite));
    if (bitmap.empty())
        logWarning("cannot read " + fileOf(sprite).string());
    return bitmap;
}

/// Halved from the nearest finer level at hand, or else from the file. The levels between are not kept: a picture is
/// seldom drawn at more than one.
Bitmap makeLevel(Sprite sprite, int halvings) {
    int level = halvings;
    const Bitmap* finer = nullptr;
    while (level > 0 && finer == nullptr)
        finer = sprites.peek({&sprite.info(), --level});
    Bitmap made = finer != nullptr ? finer->halved() : decode(sprite);
    for (level += finer != nullptr ? 1 : 0; level < halvings; ++level)
        made = made.halved();
    return made;
}

const Bitmap& halved(Sprite sprite, int halvings) {
    return sprites.get({&sprite.info(), halvings}, [&] { return makeLevel(sprite, halvings); });
}

/// The pixel for each coverage. Partly covered ones are strengthened a little: brush strokes are thin, and would
/// look washed out at small sizes.
std::array<Pixel, 256> makeInks() {
    constexpr float gamma = 0.8f;
    std::array<Pixel, 256> inks{};
    for (std::size_t coverage = 0; coverage < inks.size(); ++coverage)
        inks[coverage] = toPixel(Color{}.withAlpha(std::pow(static_cast<float>(coverage) / 255, gamma)));
    return inks;
}

Glyph makeGlyph(const font::GlyphRequest& request) {
    static const std::array<Pixel, 256> inks = makeInks();
    const font::GlyphMask mask = font::rasterize(request);
    Glyph glyph{Bitmap(mask.width, mask.height), mask.left, mask.top};
    std::ranges::transform(mask.coverage, glyph.bitmap.row(0), [](std::uint8_t coverage) { return inks[coverage]; });
    return glyph;
}

} // namespace

std::filesystem::path fileOf(Sprite sprite) {
    return assetFolder() / "sprites" / (sprite.name() + ".png");
}

const Bitmap& ofSprite(Sprite sprite, float screenPixelsPerUnit) {
    // A little magnification is not seen, and saves a picture four times the size when rounding tips the scale.
    constexpr float leeway = 0.95f;
    int halvings = 0;
    float fineness = sprite.info().pixelsPerUnit;
    for (; halvings < mostHalvings && fineness / 2 >= screenPixelsPerUnit * leeway; fineness /= 2)
        ++halvings;
    return halved(sprite, halvings);
}

const Glyph& ofGlyph(const font::GlyphRequest& request) {
    return glyphs.get({request}, [&] { return makeGlyph(request); });
}

void dropUnusedAfterNextFrame() {
    dropAfterFrame = true;
}

Held heldSprites() {
    return {sprites.size(), sprites.bytes()};
}

std::vector<int> heldLevels(Sprite sprite) {
    std::vector<int> levels;
    for (int halvings = 0; halvings <= mostHalvings; ++halvings) {
        if (sprites.peek({&sprite.info(), halvings}) != nullptr)
            levels.push_back(halvings);
    }
    return levels;
}

void endFrame() {
    if (std::exchange(dropAfterFrame, false))
        sprites.dropUnused();
    sprites.endFrame();
    glyphs.endFrame();
}

} // namespace engine::pictures
