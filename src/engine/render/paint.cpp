#include "engine/render/paint.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/pixels.h"
#include "engine/text/tints.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// Nothing sensible is larger, in pixels; beyond it positions would not fit an int.
constexpr float largestExtent = 1e6f;
constexpr float largestGlyph = 1024;
/// In smaller text a darker copy at full strength would fill the gaps between a character's strokes.
constexpr float fullUnderCopySize = 24;
/// A pattern that would repeat more finely than this many pixels is stretched instead.
constexpr float smallestTile = 3;

float roundedTo(float value, float step) {
    return std::floor(value / step + 0.5f) * step;
}

/// One piece of a sliced picture along one axis: where it lies in the sprite's units and on the screen.
struct Strip {
    float source;
    float sourceLength;
    float target;
    float targetLength;
};

/// One axis of a sliced picture.
struct SliceAxis {
    float spriteLength;
    float startBorder;
    float endBorder;
    bool tiled;

    /// The largest scale at which both borders fit into `length`.
    float scaleToFit(float length) const { return length / std::max(startBorder + endBorder, 0.001f); }

    std::vector<Strip> strips(float start, float length, float scale) const {
        const float head = std::min(roundedTo(startBorder * scale, 1), length);
        const float tail = std::min(roundedTo(endBorder * scale, 1), length - head);
        const float middle = length - head - tail;
        const float pattern = spriteLength - startBorder - endBorder;
        const float tile = roundedTo(pattern * scale, 1);
        const float period = tiled && tile >= smallestTile ? tile : middle;

        std::vector<Strip> strips{{0, startBorder, start, head}};
        for (float done = 0; done < middle; done += period) {
            const float shown = std::min(period, middle - done);
            strips.push_back({startBorder, pattern * shown / period, start + head + done, shown});
        }
        strips.push_back({spriteLength - endBorder, endBorder, start + length - tail, tail});
        return strips;
    }
};

/// Paints nothing: for looking a frame over before it is painted.
class NoPainter : public Painter {
public:
    void beginFrame(int, int) override {}
    void endFrame() override {}
    void setClip(Rect) override {}
    void fill(Rect, Color) override {}
    void line(Vec2, Vec2, float, Color) override {}
    void stamp(const Bitmap&, const Stamp&) override {}
};

/// Turns the commands of a draw list into a painter's strokes.
class FramePainter {
public:
    /// Only asks for the sprites that painting would draw.
    struct PicturesOnly {};
    /// Only shows the painter, looking ahead, the pictures that painting would stamp.
    struct StampsOnly {};

    /// Paints only within `area`, counted from the top left, the pixels that painting the whole `screen` would. What
    /// is left out is decided by the screen alone, so that nothing that reaches into `area` is missed.
    FramePainter(Painter& painter, Rect screen, Rect area)
        : painter_(painter), height_(screen.height), area_(area), clips_{screen} {
        setClip();
    }
    FramePainter(PicturesOnly, Rect screen, Rect area) : FramePainter(nobody_, screen, area) { picturesOnly_ = true; }
    FramePainter(StampsOnly, Painter& painter, Rect screen, Rect area) : FramePainter(painter, screen, area) {
        stampsOnly_ = true;
    }

    /// Whether `command`, drawn first, covers every pixel of the screen in an opaque colour, as a world's ground colour
    /// does, so that nothing beneath it is seen.
    bool coversTheScreen(const DrawCommand& command) const {
        const auto* fill = std::get_if<FillDraw>(&command);
        if (fill == nullptr || toPixel(fill->color) < pixels::opaque)
            return false;
        const Rect area = snapped(fromTop(fill->area));
        const Rect& screen = clips_.front();
        return shows(area, fill->color) && area.x <= screen.x && area.y <= screen.y &&
               area.x + area.width >= screen.x + screen.width && area.y + area.height >= screen.y + screen.height;
    }

    void operator()(const PushClip& clip) {
        const Rect area = snapped(fromTop(clip.area)).intersection(clips_.back());
        clips_.push_back(area.empty() ? Rect{} : area);
        setClip();
    }

    void operator()(const PopClip&) {
        if (clips_.size() > 1)
            clips_.pop_back();
        setClip();
    }

    void operator()(const FillDraw& fill) {
        if (picturesOnly_ || stampsOnly_)
            return;
        Rect area = snapped(fromTop(fill.area));
        // A hairline stays visible at any scale.
        area.width = std::max(area.width, 1.0f);
        area.height = std::max(area.height, 1.0f);
        if (!fill.area.empty() && shows(area, fill.color))
            painter_.fill(area.intersection(clips_.back()).intersection(area_), fill.color);
    }

    void operator()(const LineDraw& line) {
        if (picturesOnly_ || stampsOnly_)
            return;
        const Vec2 from = fromTop(line.from);
        const Vec2 to = fromTop(line.to);
        if (line.width > 0 && shows(grown(rectBetween(from, to), line.width), line.color))
            painter_.line(from, to, line.width, line.color);
    }

    void operator()(const SpriteDraw& draw) {
        const Rect target = fromTop(draw.area);
        if (!draw.sprite || target.empty() || draw.source.empty() ||
            !shows(draw.rotation != 0 ? turningRoom(target) : target, draw.tint))
            return;
        const Rect& share = draw.source;
        const Vec2 size = draw.sprite.size();
        const float scale = std::max(target.width / (share.width * size.x), target.height / (share.height * size.y));
        const Bitmap& bitmap = pictures::ofSprite(draw.sprite, scale);
        if (picturesOnly_)
            return;
        const Vec2 extent = bitmap.extent();
        const Rect source{share.x * extent.x, (1 - share.y - share.height) * extent.y, share.width * extent.x,
                          share.height * extent.y};
        if (!bitmap.empty())
            painter_.stamp(bitmap, {source, target, draw.tint, draw.rotation, draw.flipX, draw.flipY});
    }

    void operator()(const SlicedDraw& draw) {
        const Rect area = snapped(fromTop(draw.area));
        if (!draw.sprite || !(draw.scale > 0) || !shows(area, draw.tint))
            return;
        const SpriteInfo& info = draw.sprite.info();
        const bool hasSides = info.border.left + info.border.right > 0;
        const bool hasEnds = info.border.top + info.border.bottom > 0;
        // A three-slice picture repeats along its length only.
        const SliceAxis across{info.size.x, info.border.left, info.border.right, info.tiled && (hasSides || !hasEnds)};
        const SliceAxis down{info.size.y, info.border.top, info.border.bottom, info.tiled && (hasEnds || !hasSides)};
        const float scale = std::min({draw.scale, across.scaleToFit(area.width), down.scaleToFit(area.height)});

        const Bitmap& bitmap = pictures::ofSprite(draw.sprite, scale);
        if (picturesOnly_)
            return;
        const Vec2 fineness{bitmap.extent().x / info.size.x, bitmap.extent().y / info.size.y};
        const std::vector<Strip> columns = across.strips(area.x, area.width, scale);
        for (const Strip& row : down.strips(area.y, area.height, scale)) {
            for (const Strip& column : columns) {
                const Rect target{column.target, row.target, column.targetLength, row.targetLength};
                const Rect source{column.source * fineness.x, row.source * fineness.y, column.sourceLength * fineness.x,
                                  row.sourceLength * fineness.y};
                if (!bitmap.empty() && shows(target, draw.tint))
                    painter_.stamp(bitmap, {source, target, draw.tint});
            }
        }
    }

    void operator()(const TextDraw& text) {
        // Characters are not scaled, and are made ahead only for a frame that is to be painted.
        if (!text.layout || stampsOnly_ || (picturesOnly_ && !pictures::wantsGlyphs()))
            return;
        const float size = text.layout->format.size * text.scale;
        if (!(size >= 1 && size <= largestGlyph))
            return;

        // Pass by pass, so that no character's outline covers its neighbour.
        const Color outline = text.outlineColor.withAlpha(text.outlineColor.a * text.color.a);
        if (text.outlineWidth > 0) {
            for (const PlacedGlyph& glyph : text.layout->glyphs)
                paintGlyph(text, glyph, outline, {.spread = text.outlineWidth * text.scale});
        }
        for (const PlacedGlyph& glyph : text.layout->glyphs) {
            const Color written = glyph.tint ? glyph.tint->withAlpha(glyph.tint->a * text.color.a) : text.color;
            const Color color = text.onPaper ? paperInkOf(written) : written;
            if (const std::optional<Color> underCopy = underCopyOf(color))
                paintGlyph(text, glyph, underCopy->withAlpha(color.a * std::min(size / fullUnderCopySize, 1.0f)),
                           {.drop = 1});
            paintGlyph(text, glyph, color, {});
        }
    }

private:
    /// In pixels.
    struct GlyphPass {
        float spread = 0;
        float drop = 0;
    };

    void setClip() {
        const Rect clip = clips_.back().intersection(area_);
        painter_.setClip(clip.empty() ? Rect{} : clip);
    }

    Vec2 fromTop(Vec2 point) const { return {point.x, height_ - point.y}; }
    Rect fromTop(Rect area) const { return {area.x, height_ - area.y - area.height, area.width, area.height}; }

    /// Whether painting the whole screen would paint this, and it may reach into the area being painted.
    bool shows(Rect area, Color color) const {
        return color.a > 0 && !area.empty() && area.width < largestExtent && area.height < largestExtent &&
               overlap(area, clips_.back()) && overlap(grown(area, 2), area_);
    }

    void paintGlyph(const TextDraw& text, const PlacedGlyph& placed, Color color, GlyphPass pass) {
        const float size = text.layout->format.size * text.scale;
        const Vec2 anchor = fromTop(text.topLeft);
        const Vec2 pen = anchor + Vec2{placed.x, text.layout->baseline(placed.line)} * text.scale;
        if (text.rotation == 0 && !shows(rectAround(pen, {4 * size, 4 * size}), color))
            return;

        // Chinese characters stand on whole pixels; letters are narrow enough for that to upset their spacing.
        const float x = roundedTo(pen.x, utf8::isHan(placed.character) ? 1 : 0.25f);
        const font::GlyphRequest request{placed.character, placed.bold, roundedTo(size, 0.25f), x - std::floor(x),
                                         roundedTo(pass.spread, 0.25f)};
        if (picturesOnly_)
            return pictures::wantGlyph(request);
        const pictures::Glyph& glyph = pictures::ofGlyph(request);
        const Vec2 extent = glyph.bitmap.extent();
        Rect target{std::floor(x) + static_cast<float>(glyph.left),
                    roundedTo(pen.y, 1) - static_cast<float>(glyph.top) + pass.drop, extent.x, extent.y};
        if (text.rotation != 0)
            target = rectAround(anchor + rotated(target.centre() - anchor, -text.rotation), extent);
        if (!glyph.bitmap.empty() && shows(turningRoom(target), color))
            painter_.stamp(glyph.bitmap, {{0, 0, extent.x, extent.y}, target, color, text.rotation});
    }

    NoPainter nobody_;
    Painter& painter_;
    bool picturesOnly_ = false;
    bool stampsOnly_ = false;
    float height_;
    Rect area_;
    std::vector<Rect> clips_;
};

/// Asks for each sprite that painting these areas of a frame would draw.
void askForPictures(const DrawList& list, Vec2 size, std::span<const Rect> areas) {
    for (const Rect& area : areas) {
        FramePainter frame(FramePainter::PicturesOnly{}, {0, 0, size.x, size.y}, area);
        for (const DrawCommand& command : list.commands())
            std::visit(frame, command);
    }
}

Rect wholeScreen(screen::Resolution resolution) {
    return {0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
}

} // namespace

void paint(const DrawList& list, screen::Resolution resolution, Painter& painter) {
    const Rect whole = wholeScreen(resolution);
    paint(list, resolution, painter, {&whole, 1});
}

void startReadingPicturesOf(const DrawList& list, screen::Resolution resolution) {
    const Rect whole = wholeScreen(resolution);
    const pictures::LookingAhead lookingAhead(pictures::LookingAhead::Then::startReading);
    askForPictures(list, whole.size(), {&whole, 1});
}

std::vector<pictures::Level> picturesLacking(const DrawList& list, screen::Resolution resolution) {
    const Rect whole = wholeScreen(resolution);
    const pictures::Noting noting;
    askForPictures(list, whole.size(), {&whole, 1});
    return noting.levels();
}

void scaleAhead(const DrawList& list, screen::Resolution resolution, Rect area, Painter& painter) {
    if (!painter.looksAhead())
        return;
    const pictures::Noting noting;
    painter.beginLookingAhead();
    FramePainter frame(FramePainter::StampsOnly{}, painter, wholeScreen(resolution), area);
    for (const DrawCommand& command : list.commands())
        std::visit(frame, command);
    painter.endLookingAhead();
}

void paint(const DrawList& list, screen::Resolution resolution, Painter& painter, std::span<const Rect> areas) {
    const Vec2 size{static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    {
        // The pictures that the frame lacks are made before it is painted, side by side.
        const pictures::LookingAhead lookingAhead;
        askForPictures(list, size, areas);
    }
    painter.beginFrame(resolution.width, resolution.height);
    if (painter.looksAhead()) {
        painter.beginLookingAhead();
        for (const Rect& area : areas) {
            FramePainter frame(FramePainter::StampsOnly{}, painter, {0, 0, size.x, size.y}, area);
            for (const DrawCommand& command : list.commands())
                std::visit(frame, command);
        }
        painter.endLookingAhead();
    }
    for (const Rect& area : areas) {
        FramePainter frame(painter, {0, 0, size.x, size.y}, area);
        if (list.commands().empty() || !frame.coversTheScreen(list.commands().front()))
            frame(FillDraw{{0, 0, size.x, size.y}, Color::hex(0)});
        for (const DrawCommand& command : list.commands())
            std::visit(frame, command);
    }
    painter.endFrame();
    pictures::endFrame();
}

} // namespace engine
