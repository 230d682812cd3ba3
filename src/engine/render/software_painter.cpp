#include "engine/render/software_painter.h"

#include "engine/hash.h"
#include "engine/plane.h"
#include "engine/render/pixels.h"
#include "engine/render/side_by_side.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int tileSize = 256;
/// The scaled pictures kept, in screens' worth of pixels: what a frame shows, where pictures lie over each other and
/// tiles reach past the edges, and what panning brings into view again.
constexpr std::size_t screensOfScaledTiles = 4;
/// But no more than those of a 1920×1080 screen. On a larger one a frame's own scaled pictures may come to more than
/// that, and are kept all the same; what the frames before it drew, a window closed or ground panned past, is then
/// scaled afresh when it is drawn again, rather than keeping four screens of 3840×2160, 133 MB.
constexpr std::size_t mostScaledTileBytes = screensOfScaledTiles * 1920 * 1080 * sizeof(Pixel);

/// The pixels that an area touches: from `left` and `top` up to but not including `right` and `bottom`.
struct PixelRange {
    explicit PixelRange(Rect area) {
        if (area.empty())
            return;
        left = static_cast<int>(std::floor(area.x));
        top = static_cast<int>(std::floor(area.y));
        right = static_cast<int>(std::ceil(area.x + area.width));
        bottom = static_cast<int>(std::ceil(area.y + area.height));
    }

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

float middleOf(int pixel) {
    return static_cast<float>(pixel) + 0.5f;
}

/// How much of a pixel is covered when its middle lies `depth` inside an edge, from 0 to 255.
Pixel coverage(float depth) {
    return static_cast<Pixel>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255);
}

/// Where the middle of a pixel of a scaled picture falls in its source, along one axis.
float sourceAt(float start, float length, float scaledLength, int pixel) {
    return start + middleOf(pixel) / scaledLength * length;
}

/// The pixels that one tile of a scaled picture spans along one axis: a whole tile, or what is left at the edge.
int tileExtent(float scaledLength, int index) {
    return std::min(tileSize, static_cast<int>(scaledLength) - index * tileSize);
}

/// The pixel that holds a position along one axis of a bitmap.
int nearest(float position, int size) {
    return std::clamp(static_cast<int>(std::floor(position)), 0, size - 1);
}

/// The two pixels on either side of a position along one axis of a bitmap.
struct Tap {
    Tap() = default;
    Tap(float position, int size) {
        const float clamped = std::clamp(position - 0.5f, 0.0f, static_cast<float>(size - 1));
        first = static_cast<int>(clamped);
        second = std::min(first + 1, size - 1);
        weight = static_cast<Pixel>((clamped - static_cast<float>(first)) * 256);
    }

    int first = 0;
    int second = 0;
    Pixel weight = 0;
};

Pixel sample(const Pixel* upper, const Pixel* lower, Tap x, Pixel down) {
    const Pixel a = upper[x.first];
    const Pixel b = upper[x.second];
    const Pixel c = lower[x.first];
    const Pixel d = lower[x.second];
    if (a == b && c == d && a == c) // Most of any picture is empty or flat.
        return a;
    return pixels::between(pixels::between(a, b, x.weight), pixels::between(c, d, x.weight), down);
}

/// The part of a line that surely covers whole pixels: its straight stretch, a safe margin inside its edges and ends.
/// There a pixel takes the line's colour whole, as working out its distance from the line would give, only sooner.
class LineCore {
public:
    LineCore(Vec2 from, Vec2 to, float width)
        : from_(from), alongX_(double{to.x} - from.x), alongY_(double{to.y} - from.y),
          length_(std::hypot(alongX_, alongY_)), reach_((width / 2 - 0.5 - margin) * length_) {
        // Far from the screen the distance worked out per pixel loses more than the margin to rounding.
        const float farthest = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
        if (!(farthest < farthestAway) || length_ < 1)
            reach_ = 0;
    }

    /// The pixels of the row whose middle is at `y` that lie within the core, from `left` up to `right`.
    std::pair<int, int> within(float y, int left, int right) const {
        if (reach_ <= 0)
            return {left, left};
        const double down = double{y} - from_.y;
        // Across the line, within its reach of its middle; along it, past the margin from either end.
        double begin = -std::numeric_limits<double>::infinity();
        double end = std::numeric_limits<double>::infinity();
        const auto confine = [&](double scale, double offset, double low, double high) {
            // Where `scale` × x + `offset` lies between `low` and `high`.
            if (scale == 0) {
                if (offset < low || offset > high)
                    end = begin;
                return;
            }
            double first = (low - offset) / scale;
            double last = (high - offset) / scale;
            if (scale < 0)
                std::swap(first, last);
            begin = std::max(begin, first);
            end = std::min(end, last);
        };
        confine(-alongY_, alongX_ * down, -reach_, reach_);
        confine(alongX_, alongY_ * down, margin * length_, length_ * length_ - margin * length_);
        if (!(begin < end))
            return {left, left};
        // The pixels whose middles lie within, and to be safe, one fewer at either end.
        const double first = std::ceil(from_.x + begin - 0.5) + 1;
        const double last = std::floor(from_.x + end - 0.5) - 1;
        if (first > last)
            return {left, left};
        const int solidLeft = static_cast<int>(std::clamp(first, double(left), double(right)));
        return {solidLeft, static_cast<int>(std::clamp(last + 1, double(solidLeft), double(right)))};
    }

private:
    /// In pixels: far more than what rounding may take from a distance within `farthestAway` of the corner.
    static constexpr double margin = 0.125;
    static constexpr float farthestAway = 1 << 15;

    Vec2 from_;
    double alongX_;
    double alongY_;
    double length_;
    double reach_;
};

/// The stamp's source, running backward along each mirrored axis.
Rect directedSource(const Stamp& stamp) {
    const Rect& source = stamp.source;
    return {stamp.flipX ? source.x + source.width : source.x, stamp.flipY ? source.y + source.height : source.y,
            stamp.flipX ? -source.width : source.width, stamp.flipY ? -source.height : source.height};
}

} // namespace

std::size_t SoftwarePainter::TileKey::hash() const {
    return hashOf(bitmap, source.x, source.y, source.width, source.height, scaledSize.x, scaledSize.y, column, row);
}

void SoftwarePainter::beginFrame(int width, int height) {
    paintedRoughly_ = false;
    if (canvas_.width() != width || canvas_.height() != height) {
        canvas_ = Bitmap(width, height);
        tiles_.setBudget(std::min(screensOfScaledTiles * canvas_.bytes(), mostScaledTileBytes));
    }
}

void SoftwarePainter::fill(Rect area, Color color) {
    const PixelRange range(area.intersection(clip_));
    const Pixel pixel = toPixel(color);
    for (int y = range.top; y < range.bottom; ++y) {
        if (pixel >= pixels::opaque)
            std::fill(canvas_.row(y) + range.left, canvas_.row(y) + range.right, pixel);
        else
            pixels::fillRow(canvas_.row(y) + range.left, range.right - range.left, pixel);
    }
}

void SoftwarePainter::line(Vec2 from, Vec2 to, float width, Color color) {
    const float reach = width / 2 + 1;
    const Rect box = grown(rectBetween(from, to), reach).intersection(clip_);
    const PixelRange rows(box);
    const Vec2 along = to - from;
    const float length = std::max(along.length(), 0.001f);
    const Pixel pixel = toPixel(color);
    const LineCore core(from, to, width);

    for (int y = rows.top; y < rows.bottom; ++y) {
        // A slanting line crosses each row in a short stretch; the rest of its box need not be visited.
        Rect stretch = box;
        if (std::abs(along.y) > 1) {
            const float crossing = from.x + (middleOf(y) - from.y) / along.y * along.x;
            const float halfWidth = reach * length / std::abs(along.y);
            stretch = box.intersection({crossing - halfWidth, box.y, 2 * halfWidth, box.height});
        }
        const PixelRange columns(stretch);
        Pixel* row = canvas_.row(y);
        const auto edge = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const float depth = width / 2 - distanceToSegment({middleOf(x), middleOf(y)}, from, to);
                row[x] = pixels::over(pixels::faded(pixel, coverage(depth)), row[x]);
            }
        };
        const auto [solidLeft, solidRight] = core.within(middleOf(y), columns.left, columns.right);
        edge(columns.left, solidLeft);
        if (pixel >= pixels::opaque)
            std::fill(row + solidLeft, row + solidRight, pixel);
        else
            pixels::fillRow(row + solidLeft, solidRight - solidLeft, pixel);
        edge(solidRight, columns.right);
    }
}

void SoftwarePainter::stamp(const Bitmap& bitmap, const Stamp& stamp) {
    const Rect whole{0, 0, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    const bool scaled = stamp.rotation == 0 && !(directedSource(stamp) == whole && stamp.target.size() == whole.size());
    if (lookingAhead_) {
        if (scaled)
            noteLackingTiles(bitmap, stamp);
    } else if (stamp.rotation != 0) {
        stampRotated(bitmap, stamp);
    } else if (scaled) {
        stampScaled(bitmap, stamp);
    } else {
        stampAsItIs(bitmap, stamp);
    }
}

void SoftwarePainter::endLookingAhead() {
    lookingAhead_ = false;
    // The tiles are taken from the heap here, one after the other as painting would, and the workers only fill them in.
    std::vector<Tile> made;
    made.reserve(lacking_.size());
    for (const Lacking& lacking : lacking_)
        made.push_back(emptyTile(lacking.key));
    sideBySide(made.size(),
               [&](std::size_t index) { scaleInto(made[index], *lacking_[index].bitmap, lacking_[index].key); });
    for (std::size_t index = 0; index < made.size(); ++index)
        tiles_.get(lacking_[index].key, [&] { return std::move(made[index]); });
    lacking_.clear();
    lackingKeys_.clear();
}

void SoftwarePainter::stampAsItIs(const Bitmap& bitmap, const Stamp& stamp) {
    const Rect target = onWholePixels(stamp.target);
    const PixelRange whole(target);
    const PixelRange seen(target.intersection(clip_));
    const Pixel tint = toPixel(stamp.tint);
    for (int y = seen.top; y < seen.bottom; ++y) {
        pixels::paintRow(canvas_.row(y) + seen.left, bitmap.row(y - whole.top) + (seen.left - whole.left),
                         seen.right - seen.left, tint);
    }
}

template <class Visit>
void SoftwarePainter::forEachTileSeen(const Bitmap& bitmap, const Stamp& stamp, Visit visit) const {
    const Rect target = onWholePixels(stamp.target);
    if (target.intersection(clip_).empty())
        return;
    const PixelRange whole(target);
    const PixelRange seen(target.intersection(clip_));
    for (int row = (seen.top - whole.top) / tileSize; whole.top + row * tileSize < seen.bottom; ++row) {
        for (int column = (seen.left - whole.left) / tileSize; whole.left + column * tileSize < seen.right; ++column)
            visit(TileKey{bitmap.id(), directedSource(stamp), target.size(), column, row},
                  whole.left + column * tileSize, whole.top + row * tileSize);
    }
}

void SoftwarePainter::noteLackingTiles(const Bitmap& bitmap, const Stamp& stamp) {
    forEachTileSeen(bitmap, stamp, [&](const TileKey& key, int, int) {
        if (tiles_.peek(key) == nullptr && lackingKeys_.insert(key).second)
            lacking_.push_back({&bitmap, key});
    });
}

void SoftwarePainter::stampScaled(const Bitmap& bitmap, const Stamp& stamp) {
    const Pixel tint = toPixel(stamp.tint);
    forEachTileSeen(bitmap, stamp, [&](const TileKey& key, int left, int top) {
        if (!roughScaling_)
            paintTile(tiles_.get(key, [&] { return makeTile(bitmap, key); }), left, top, tint);
        else if (const Tile* tile = tiles_.find(key))
            paintTile(*tile, left, top, tint);
        else
            paintRoughly(bitmap, key, left, top, tint);
    });
}

SoftwarePainter::Tile SoftwarePainter::makeTile(const Bitmap& bitmap, const TileKey& key) {
    Tile tile = emptyTile(key);
    scaleInto(tile, bitmap, key);
    return tile;
}

SoftwarePainter::Tile SoftwarePainter::emptyTile(const TileKey& key) {
    const int height = tileExtent(key.scaledSize.y, key.row);
    Tile tile{Bitmap(tileExtent(key.scaledSize.x, key.column), height)};
    tile.spans.reserve(static_cast<std::size_t>(height));
    return tile;
}

void SoftwarePainter::scaleInto(Tile& tile, const Bitmap& bitmap, const TileKey& key) {
    const int left = key.column * tileSize;
    const int top = key.row * tileSize;
    const int width = tile.bitmap.width();
    const int height = tile.bitmap.height();

    std::array<Tap, tileSize> columns;
    // Each column's weight in both halves of a word, four at a time.
    std::array<Pixel, tileSize> columnWeights;
    for (int x = 0; x < width; ++x) {
        columns[x] = Tap(sourceAt(key.source.x, key.source.width, key.scaledSize.x, left + x), bitmap.width());
        columnWeights[x] = columns[x].weight | columns[x].weight << 16;
    }

    for (int y = 0; y < height; ++y) {
        const Tap rows(sourceAt(key.source.y, key.source.height, key.scaledSize.y, top + y), bitmap.height());
        const Pixel* upper = bitmap.row(rows.first);
        const Pixel* lower = bitmap.row(rows.second);
        Pixel* out = tile.bitmap.row(y);
        // Four pixels at a time, as `sample` makes each: a flat patch gives its own colour either way.
        const pixels::Quad down = pixels::Quad{} + (rows.weight | rows.weight << 16);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const Tap* at = &columns[x];
            const auto gather = [at](const Pixel* row, int Tap::*side) {
                return pixels::Quad{row[at[0].*side], row[at[1].*side], row[at[2].*side], row[at[3].*side]};
            };
            const pixels::Quad across = pixels::loadQuad(&columnWeights[x]);
            const pixels::Quad above = pixels::between(gather(upper, &Tap::first), gather(upper, &Tap::second), across);
            const pixels::Quad below = pixels::between(gather(lower, &Tap::first), gather(lower, &Tap::second), across);
            const pixels::Quad result = pixels::between(above, below, down);
            std::memcpy(out + x, &result, sizeof result);
        }
        for (; x < width; ++x)
            out[x] = sample(upper, lower, columns[x], rows.weight);

        Tile::Span span{0, width};
        while (span.begin < span.end && out[span.begin] == 0)
            ++span.begin;
        while (span.begin < span.end && out[span.end - 1] == 0)
            --span.end;
        span.opaque = std::all_of(out + span.begin, out + span.end, [](Pixel at) { return at >= pixels::opaque; });
        tile.spans.push_back(span);
    }
}

void SoftwarePainter::paintTile(const Tile& tile, int left, int top, Pixel tint) {
    const PixelRange clip(clip_);
    const int bottom = std::min(top + tile.bitmap.height(), clip.bottom);
    for (int y = std::max(top, clip.top); y < bottom; ++y) {
        const Tile::Span& span = tile.spans[static_cast<std::size_t>(y - top)];
        const int begin = std::max(left + span.begin, clip.left);
        const int count = std::min(left + span.end, clip.right) - begin;
        if (count <= 0)
            continue;
        const Pixel* source = tile.bitmap.row(y - top) + (begin - left);
        if (span.opaque && tint == pixels::white)
            std::copy_n(source, count, canvas_.row(y) + begin);
        else
            pixels::paintRow(canvas_.row(y) + begin, source, count, tint);
    }
}

void SoftwarePainter::paintRoughly(const Bitmap& bitmap, const TileKey& key, int left, int top, Pixel tint) {
    paintedRoughly_ = true;
    const PixelRange clip(clip_);
    const int begin = std::max(left, clip.left);
    const int count = std::min(left + tileExtent(key.scaledSize.x, key.column), clip.right) - begin;
    const int bottom = std::min(top + tileExtent(key.scaledSize.y, key.row), clip.bottom);
    if (count <= 0)
        return;
    // Pixels of the canvas counted from the picture's top left corner.
    const int fromLeft = key.column * tileSize - left;
    const int fromTop = key.row * tileSize - top;

    std::array<int, tileSize> columns;
    for (int x = 0; x < count; ++x)
        columns[x] =
            nearest(sourceAt(key.source.x, key.source.width, key.scaledSize.x, begin + x + fromLeft), bitmap.width());
    std::array<Pixel, tileSize> stretched;
    for (int y = std::max(top, clip.top); y < bottom; ++y) {
        const Pixel* source = bitmap.row(
            nearest(sourceAt(key.source.y, key.source.height, key.scaledSize.y, y + fromTop), bitmap.height()));
        for (int x = 0; x < count; ++x)
            stretched[x] = source[columns[x]];
        // Most rows of the ground are opaque, and cover what lies below as painting them over it would.
        const auto opaque = [](Pixel pixel) { return pixel >= pixels::opaque; };
        if (tint == pixels::white && std::all_of(stretched.begin(), stretched.begin() + count, opaque))
            std::copy_n(stretched.begin(), count, canvas_.row(y) + begin);
        else
            pixels::paintRow(canvas_.row(y) + begin, stretched.data(), count, tint);
    }
}

void SoftwarePainter::stampRotated(const Bitmap& bitmap, const Stamp& stamp) {
    const Rect source = directedSource(stamp);
    const Vec2 centre = stamp.target.centre();
    const Vec2 half = stamp.target.size() / 2;
    const Vec2 across = rotated({1, 0}, -stamp.rotation);
    const PixelRange range(grown(turningRoom(stamp.target), 1).intersection(clip_));
    const Pixel tint = toPixel(stamp.tint);

    for (int y = range.top; y < range.bottom; ++y) {
        Pixel* row = canvas_.row(y);
        for (int x = range.left; x < range.right; ++x) {
            const Vec2 offset = Vec2{middleOf(x), middleOf(y)} - centre;
            const Vec2 local{dot(offset, across), cross(across, offset)};
            const Pixel covered = coverage(std::min(half.x - std::abs(local.x), half.y - std::abs(local.y)));
            if (covered == 0)
                continue;
            const Tap columns(source.x + (local.x / half.x + 1) / 2 * source.width, bitmap.width());
            const Tap rows(source.y + (local.y / half.y + 1) / 2 * source.height, bitmap.height());
            if (const Pixel pixel = sample(bitmap.row(rows.first), bitmap.row(rows.second), columns, rows.weight))
                row[x] = pixels::over(pixels::faded(pixels::tinted(pixel, tint), covered), row[x]);
        }
    }
}

} // namespace engine
