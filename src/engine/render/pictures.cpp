#include "engine/render/pictures.h"

#include "engine/hash.h"
#include "engine/platform/assets.h"
#include "engine/platform/clock.h"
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

/// A decoded sprite at one level of halving, and when it was last drawn.
struct Level {
    Bitmap bitmap;
    mutable Ticks drawnAt = 0;

    std::size_t bytes() const { return bitmap.bytes(); }
};

/// How long a level stays once the sprite is drawn at another: long enough for a zoom out and back in, or across the
/// map and back, to find the ground as it left it; short enough that a stay at the widest zoom lets its finest go.
constexpr Ticks levelHold = 10 * ticksPerSecond;
/// How often the levels are looked over for ones to let go of.
constexpr Ticks levelSweep = ticksPerSecond;

/// Room for the map's ground around the view at the widest zoom that draws it at full size, with what lies over it;
/// panning further lets the ground go that lies furthest behind.
FrameCache<SpriteKey, Level> sprites(48 * megabyte);
FrameCache<GlyphKey, Glyph> glyphs(8 * megabyte);
bool dropAfterFrame = false;
Ticks lastSweep = 0;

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
    const Level* finer = nullptr;
    while (level > 0 && finer == nullptr)
        finer = sprites.peek({&sprite.info(), --level});
    Bitmap made = finer != nullptr ? finer->bitmap.halved() : decode(sprite);
    for (level += finer != nullptr ? 1 : 0; level < halvings; ++level)
        made = made.halved();
    return made;
}

const Bitmap& drawn(Sprite sprite, int halvings) {
    const Level& level = sprites.get({&sprite.info(), halvings}, [&] { return Level{makeLevel(sprite, halvings)}; });
    level.drawnAt = steadyTicks();
    return level.bitmap;
}

/// Whether the sprite has been drawn at another level since `key`'s was last drawn, and that long enough ago.
bool supplanted(const SpriteKey& key, const Level& level, Ticks now) {
    if (now - level.drawnAt <= levelHold)
        return false;
    for (int halvings = 0; halvings <= mostHalvings; ++halvings) {
        const Level* other = halvings != key.halvings ? sprites.peek({key.sprite, halvings}) : nullptr;
        if (other != nullptr && other->drawnAt > level.drawnAt)
            return true;
    }
    return false;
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
    return drawn(sprite, halvings);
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
    if (const Ticks now = steadyTicks(); now - lastSweep >= levelSweep) {
        lastSweep = now;
        sprites.dropUnusedWhere([&](const SpriteKey& key, const Level& level) { return supplanted(key, level, now); });
    }
    sprites.endFrame();
    glyphs.endFrame();
}

} // namespace engine::pictures
