#pragma once

#include "engine/render/frame_cache.h"
#include "engine/render/painter.h"

#include <unordered_set>
#include <vector>

namespace engine {

/// Paints into a bitmap with the processor alone: for screenshots, and for machines without a graphics card.
/// Scaling is the costly part, so scaled pictures are kept; a frame of a panning map only copies and blends.
class SoftwarePainter : public Painter {
public:
    const Bitmap& canvas() const { return canvas_; }

    /// While set, a scaled picture that is not at hand is stretched to the nearest pixel and not kept: for frames that
    /// pass at once, as while the map zooms, when each step would otherwise resample every picture anew.
    void setRoughScaling(bool rough) { roughScaling_ = rough; }
    /// Whether the last frame stretched anything, and so should be painted again once it holds still.
    bool paintedRoughly() const { return paintedRoughly_; }
    /// The scaled pictures kept, with the cache's own share of the bytes.
    std::size_t scaledCount() const { return tiles_.size(); }
    std::size_t scaledBytes() const { return tiles_.bytes(); }

    void beginFrame(int width, int height) override;
    void endFrame() override { tiles_.endFrame(); }
    void setClip(Rect area) override { clip_ = area; }
    void fill(Rect area, Color color) override;
    void line(Vec2 from, Vec2 to, float width, Color color) override;
    void stamp(const Bitmap& bitmap, const Stamp& stamp) override;

    /// The scaled tiles that a frame lacks are made side by side before it is painted, but not while it is stretched.
    bool looksAhead() const override { return !roughScaling_; }
    void beginLookingAhead() override { lookingAhead_ = true; }
    void endLookingAhead() override;

private:
    /// One square of a scaled picture. Of a picture larger than the screen, only the squares in view are made.
    struct TileKey {
        std::uint64_t bitmap = 0;
        Rect source; ///< With a negative size where mirrored.
        Vec2 scaledSize;
        int column = 0;
        int row = 0;

        bool operator==(const TileKey&) const = default;
        std::size_t hash() const;

        struct Hash {
            std::size_t operator()(const TileKey& key) const { return key.hash(); }
        };
    };

    struct Tile {
        /// The part of a row that is not transparent.
        struct Span {
            int begin = 0;
            int end = 0;
            bool opaque = false;
        };

        Bitmap bitmap;
        std::vector<Span> spans;

        std::size_t bytes() const { return bitmap.bytes() + spans.size() * sizeof(Span); }
    };

    /// A tile that the frame being looked over lacks, and the picture it is scaled from.
    struct Lacking {
        const Bitmap* bitmap;
        TileKey key;
    };

    static Tile makeTile(const Bitmap& bitmap, const TileKey& key);
    /// A tile of the key's size, with room for its spans.
    static Tile emptyTile(const TileKey& key);
    /// Scales the key's part of `bitmap` into `tile`, which it takes nothing from the heap for.
    static void scaleInto(Tile& tile, const Bitmap& bitmap, const TileKey& key);
    /// Calls `visit(key, left, top)` for each tile of the scaled stamp that the clip lets be seen.
    template <class Visit>
    void forEachTileSeen(const Bitmap& bitmap, const Stamp& stamp, Visit visit) const;
    void noteLackingTiles(const Bitmap& bitmap, const Stamp& stamp);
    void paintTile(const Tile& tile, int left, int top, Pixel tint);
    void paintRoughly(const Bitmap& bitmap, const TileKey& key, int left, int top, Pixel tint);
    void stampAsItIs(const Bitmap& bitmap, const Stamp& stamp);
    void stampScaled(const Bitmap& bitmap, const Stamp& stamp);
    void stampRotated(const Bitmap& bitmap, const Stamp& stamp);

    Bitmap canvas_;
    Rect clip_;
    FrameCache<TileKey, Tile> tiles_{0}; ///< Its budget goes by the size of the canvas.
    bool roughScaling_ = false;
    bool paintedRoughly_ = false;
    bool lookingAhead_ = false;
    /// In the order that painting would make them.
    std::vector<Lacking> lacking_;
    std::unordered_set<TileKey, TileKey::Hash> lackingKeys_;
};

} // namespace engine
