#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

/// The pixels of sprites and glyphs: made when first drawn, and dropped again when memory is wanted.
/// References are good until the end of the frame.
namespace engine::pictures {

std::filesystem::path fileOf(Sprite sprite);

/// The sprite, halved as often as leaves it at least `screenPixelsPerUnit` fine. Empty if its file is unreadable.
const Bitmap& ofSprite(Sprite sprite, float screenPixelsPerUnit);

/// A character in white, and where its bitmap lies from the pen.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0; ///< Above the baseline.

    std::size_t bytes() const { return bitmap.bytes(); }
};

const Glyph& ofGlyph(const font::GlyphRequest& request);

/// At the end of the next frame that is painted, the sprites that it did not draw are dropped: so a scene lets go of
/// the last one's pictures. They are read from their files again when they are drawn.
void dropUnusedAfterNextFrame();

/// The decoded sprites at hand, with the cache's own share of the bytes.
struct Held {
    std::size_t count = 0;
    std::size_t bytes = 0;
};
Held heldSprites();
/// How often each decoded copy of the sprite at hand has been halved.
std::vector<int> heldLevels(Sprite sprite);

void endFrame();

} // namespace engine::pictures
