#include "engine/render/paint.h"

#include "engine/hash.h"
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

Vec2 fromTop(Vec2 point, float height) {
    return {point.x, height - point.y};
}

Rect fromTop(Rect area, float height) {
    return {area.x, height - area.y - area.height, area.width, area.height};
}

/// Where a character of an upright text is painted, counted from the top left: its pen across, to the quarter pixel
/// (a Chinese character's to the pixel), and its baseline, to the pixel.
Vec2 placeOfGlyph(const TextDraw& text, const PlacedGlyph& placed, float height) {
    const Vec2 pen = fromTop(text.topLeft, height) + Vec2{placed.x, text.layout->baseline(placed.line)} * text.scale;
    return {roundedTo(pen.x, utf8::isHan(placed.character) ? 1 : 0.25f), roundedTo(pen.y, 1)};
}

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
        // Characters are neither sprites nor scaled: neither look-over needs them.
        if (!text.layout || picturesOnly_ || stampsOnly_)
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
        const Vec2 place = placeOfGlyph(text, placed, height_);
        const float x = place.x;
        const pictures::Glyph& glyph = pictures::ofGlyph(
            {placed.character, placed.bold, roundedTo(size, 0.25f), x - std::floor(x), roundedTo(pass.spread, 0.25f)});
        const Vec2 extent = glyph.bitmap.extent();
        Rect target{std::floor(x) + static_cast<float>(glyph.left), place.y - static_cast<float>(glyph.top) + pass.drop,
                    extent.x, extent.y};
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

/// Gives `frame` each command of `list` that may reach into `area`: all of them, or where `reaches` holds the pixels
/// that each may touch, those that meet it, and every clip.
/// For each area, the commands to give it, in order: all of them, or those that may reach into it and every clip.
class CommandsIn {
public:
    CommandsIn(const DrawList& list, std::span<const Rect> areas, std::span<const Rect> reaches, std::size_t from)
        : list_(list), chosen_(areas.size()) {
        const std::vector<DrawCommand>& commands = list.commands();
        all_ = reaches.size() != commands.size() && from == 0;
        if (all_)
            return;
        for (std::size_t index = 0; index < commands.size(); ++index) {
            const DrawCommand& command = commands[index];
            const bool clip = std::holds_alternative<PushClip>(command) || std::holds_alternative<PopClip>(command);
            if (!clip && index < from)
                continue;
            for (std::size_t area = 0; area < areas.size(); ++area) {
                if (clip || reaches.size() != commands.size() || overlap(reaches[index], areas[area]))
                    chosen_[area].push_back(index);
            }
        }
    }

    template <class Frame>
    void give(Frame& frame, std::size_t area) const {
        const std::vector<DrawCommand>& commands = list_.commands();
        if (all_) {
            for (const DrawCommand& command : commands)
                std::visit(frame, command);
            return;
        }
        for (const std::size_t index : chosen_[area])
            std::visit(frame, commands[index]);
    }

private:
    const DrawList& list_;
    bool all_ = false;
    std::vector<std::vector<std::size_t>> chosen_;
};

/// Asks for each sprite that painting these areas of a frame would draw.
void askForPictures(Vec2 size, std::span<const Rect> areas, const CommandsIn& commands) {
    for (std::size_t area = 0; area < areas.size(); ++area) {
        FramePainter frame(FramePainter::PicturesOnly{}, {0, 0, size.x, size.y}, areas[area]);
        commands.give(frame, area);
    }
}

void askForPictures(const DrawList& list, Vec2 size, std::span<const Rect> areas) {
    askForPictures(size, areas, CommandsIn(list, areas, {}, 0));
}

Rect wholeScreen(screen::Resolution resolution) {
    return {0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
}

/// Whether two commands of one kind paint alike, wherever they lie.
bool alikeBut(SpriteDraw was, const SpriteDraw& now) {
    was.area.x = now.area.x;
    was.area.y = now.area.y;
    return was == now;
}

bool alikeBut(SlicedDraw was, const SlicedDraw& now) {
    was.area = now.area;
    return was == now;
}

bool alikeBut(TextDraw was, const TextDraw& now) {
    was.topLeft = now.topLeft;
    return was == now;
}

/// A fill's pixels, as painting lays them.
Rect filledArea(const FillDraw& fill, float height) {
    Rect area = snapped(fromTop(fill.area, height));
    area.width = std::max(area.width, 1.0f);
    area.height = std::max(area.height, 1.0f);
    return area;
}

bool holds(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

/// Compares two commands as painting places them, each of its own kind, for `paintsAsMoved`.
struct MovedAlike {
    Vec2 by;
    Rect clip;
    float height;

    Rect moved(Rect area) const { return {area.x + by.x, area.y + by.y, area.width, area.height}; }

    bool operator()(const SpriteDraw& was, const SpriteDraw& now) const {
        if (was.rotation != 0 || !alikeBut(was, now))
            return false;
        const Rect from = fromTop(was.area, height);
        const Rect to = fromTop(now.area, height);
        // Whole paints leave out what does not meet the clip before they round the place.
        return onWholePixels(to) == moved(onWholePixels(from)) && overlap(from, clip) == overlap(to, clip);
    }

    bool operator()(const SlicedDraw& was, const SlicedDraw& now) const {
        return alikeBut(was, now) && snapped(fromTop(now.area, height)) == moved(snapped(fromTop(was.area, height)));
    }

    bool operator()(const FillDraw& was, const FillDraw& now) const {
        if (!(was.color == now.color) || was.area.empty() != now.area.empty())
            return false;
        const Rect from = filledArea(was, height);
        const Rect to = filledArea(now, height);
        // A fill of the whole clip looks the same however far it moved.
        return to == moved(from) || (holds(from, clip) && holds(to, clip));
    }

    /// A character's place depends on where the text starts within a pixel; each is compared.
    bool operator()(const TextDraw& was, const TextDraw& now) const {
        if (was.rotation != 0 || !was.layout || !alikeBut(was, now))
            return false;
        return std::ranges::all_of(was.layout->glyphs, [&](const PlacedGlyph& glyph) {
            return placeOfGlyph(now, glyph, height) == placeOfGlyph(was, glyph, height) + by;
        });
    }

    /// A line's edges are worked out to a fraction of a pixel from where it lies: it is painted again.
    template <class Was, class Now>
    bool operator()(const Was&, const Now&) const {
        return false;
    }
};

} // namespace

bool paintsAsMoved(const DrawCommand& was, const DrawCommand& now, Vec2 by, Rect clip, float height) {
    return std::visit(MovedAlike{by, clip, height}, was, now);
}

std::size_t moveKey(const DrawCommand& command, Rect clip, Vec2 by, float height) {
    // Where there is no place to tell, as for what is turned, which never counts as moved.
    constexpr float nowhere = -1e9f;
    const auto key = [&](const void* what, Vec2 size, Vec2 place) {
        return hashOf(command.index(), what, size.x, size.y, place.x - by.x, place.y - by.y, clip.x, clip.y, clip.width,
                      clip.height);
    };
    if (const auto* draw = std::get_if<SpriteDraw>(&command)) {
        const Rect area = onWholePixels(fromTop(draw->area, height));
        return draw->rotation != 0 ? key(nullptr, {}, by)
                                   : key(&draw->sprite.info(), draw->area.size(), {area.x, area.y});
    }
    if (const auto* draw = std::get_if<SlicedDraw>(&command)) {
        const Rect area = snapped(fromTop(draw->area, height));
        return key(&draw->sprite.info(), area.size(), {area.x, area.y});
    }
    if (const auto* fill = std::get_if<FillDraw>(&command)) {
        const Rect area = filledArea(*fill, height);
        const Vec2 colour{static_cast<float>(toPixel(fill->color)), fill->color.a};
        return holds(area, clip) ? key(nullptr, colour, by + Vec2{nowhere, nowhere})
                                 : key(nullptr, colour, {area.x, area.y});
    }
    if (const auto* text = std::get_if<TextDraw>(&command)) {
        if (text->rotation != 0 || !text->layout || text->layout->glyphs.empty())
            return key(text->layout.get(), {}, by);
        return key(text->layout.get(), {}, placeOfGlyph(*text, text->layout->glyphs.front(), height));
    }
    if (const auto* line = std::get_if<LineDraw>(&command))
        return key(nullptr, {line->width, static_cast<float>(toPixel(line->color))}, by);
    return key(nullptr, {}, by);
}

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

void paint(const DrawList& list, screen::Resolution resolution, Painter& painter, std::span<const Rect> areas,
           std::span<const Rect> reaches, std::size_t from) {
    const Vec2 size{static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    const CommandsIn commands(list, areas, reaches, from);
    {
        // The pictures that the frame lacks are made before it is painted, side by side.
        const pictures::LookingAhead lookingAhead;
        askForPictures(size, areas, commands);
    }
    painter.beginFrame(resolution.width, resolution.height);
    if (painter.looksAhead()) {
        painter.beginLookingAhead();
        for (std::size_t area = 0; area < areas.size(); ++area) {
            FramePainter frame(FramePainter::StampsOnly{}, painter, {0, 0, size.x, size.y}, areas[area]);
            commands.give(frame, area);
        }
        painter.endLookingAhead();
    }
    for (std::size_t area = 0; area < areas.size(); ++area) {
        FramePainter frame(painter, {0, 0, size.x, size.y}, areas[area]);
        if (from == 0 && (list.commands().empty() || !frame.coversTheScreen(list.commands().front())))
            frame(FillDraw{{0, 0, size.x, size.y}, Color::hex(0)});
        commands.give(frame, area);
    }
    painter.endFrame();
    pictures::endFrame();
}

} // namespace engine
