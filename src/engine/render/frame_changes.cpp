#include "engine/render/frame_changes.h"

#include "engine/hash.h"
#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/software_painter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

/// Past this share of the screen, or this many changes, the frame is painted whole: so much has moved that pairing off
/// the commands and painting by pieces would save little of a whole paint, and cost more in pairing than it saves.
constexpr float mostChangedShare = 0.5f;
constexpr std::size_t mostChanges = 256;
/// When the world moved, all that stayed on the screen changed.
constexpr std::size_t mostMovedChanges = 2048;
/// Each rectangle goes through the whole draw list again. So changes closer than this many pixels, where painting the
/// strip between them costs less than another pass, are painted as one, and no more than a few rectangles in all.
constexpr float mergingGap = 16;
constexpr std::size_t mostAreas = 8;

/// Lays out the screen's commands as the painter does, counting from the top left.
class Reach {
public:
    explicit Reach(Vec2 screen) : height_(screen.y), clips_{{0, 0, screen.x, screen.y}} {}

    Rect clip() const { return clips_.back(); }

    void push(const PushClip& clip) {
        const Rect area = snapped(fromTop(clip.area)).intersection(clips_.back());
        clips_.push_back(area.empty() ? Rect{} : area);
    }

    void pop() {
        if (clips_.size() > 1)
            clips_.pop_back();
    }

    Rect operator()(const FillDraw& fill) const { return grown(snapped(fromTop(fill.area)), 1); }

    Rect operator()(const LineDraw& line) const {
        return grown(rectBetween(fromTop(line.from), fromTop(line.to)), line.width / 2 + 2);
    }

    Rect operator()(const SpriteDraw& draw) const {
        const Rect target = fromTop(draw.area);
        return grown(draw.rotation != 0 ? turningRoom(target) : target, 2);
    }

    Rect operator()(const SlicedDraw& draw) const { return grown(snapped(fromTop(draw.area)), 1); }

    /// Each character's picture lies within twice the text's size of where its pen stands.
    Rect operator()(const TextDraw& text) const {
        if (!text.layout || text.layout->glyphs.empty())
            return {};
        const TextLayout& layout = *text.layout;
        Rect pens = rectAround({layout.glyphs.front().x, layout.baseline(layout.glyphs.front().line)}, {});
        for (const PlacedGlyph& glyph : layout.glyphs)
            pens = united(pens, rectAround({glyph.x, layout.baseline(glyph.line)}, {}));
        const Vec2 anchor = fromTop(text.topLeft);
        const float margin = 2 * (layout.format.size + text.outlineWidth) * text.scale + 2;
        const Rect area = grown({anchor.x + pens.x * text.scale, anchor.y + pens.y * text.scale,
                                 pens.width * text.scale, pens.height * text.scale},
                                margin);
        if (text.rotation == 0)
            return area;
        const Vec2 farthest{std::max(anchor.x - area.x, area.x + area.width - anchor.x),
                            std::max(anchor.y - area.y, area.y + area.height - anchor.y)};
        const float radius = farthest.length();
        return rectAround(anchor, {2 * radius, 2 * radius});
    }

    Rect operator()(const PushClip&) const { return {}; }
    Rect operator()(const PopClip&) const { return {}; }

private:
    Vec2 fromTop(Vec2 point) const { return {point.x, height_ - point.y}; }
    Rect fromTop(Rect area) const { return {area.x, height_ - area.y - area.height, area.width, area.height}; }

    float height_;
    std::vector<Rect> clips_;
};

/// On whole pixels, wide enough to hold `area`.
Rect widenedToPixels(Rect area) {
    const float left = std::floor(area.x);
    const float top = std::floor(area.y);
    return {left, top, std::ceil(area.x + area.width) - left, std::ceil(area.y + area.height) - top};
}

} // namespace

/// A command that shows on the screen, with the pixels it may touch: the painter's own bounds, taken wider.
struct FrameChanges::Item {
    std::size_t command = 0;
    Rect clip;
    Rect reach;
};

namespace {

std::vector<FrameChanges::Item> itemsOf(const DrawList& list, Rect screen) {
    std::vector<FrameChanges::Item> items;
    items.reserve(list.commands().size());
    Reach reach(screen.size());
    for (std::size_t index = 0; index < list.commands().size(); ++index) {
        const DrawCommand& command = list.commands()[index];
        if (const auto* clip = std::get_if<PushClip>(&command)) {
            reach.push(*clip);
        } else if (std::holds_alternative<PopClip>(command)) {
            reach.pop();
        } else {
            Rect area = std::visit(reach, command);
            // What cannot be placed, such as a NaN, might be anywhere.
            if (!std::isfinite(area.x + area.y + area.width + area.height))
                area = screen;
            area = widenedToPixels(area.intersection(reach.clip()));
            if (!area.empty())
                items.push_back({index, reach.clip(), area});
        }
    }
    return items;
}

/// Whether `now` paints under `clip` just the pixels that `was` did, for a picture that has only moved: one that is not
/// turned lies on the nearest whole pixels, as the painter lays it, so a move by a fraction of a pixel may leave it
/// there.
bool standsOnSamePixels(const DrawCommand& was, const DrawCommand& now, Rect clip, float height) {
    const auto* before = std::get_if<SpriteDraw>(&was);
    const auto* after = std::get_if<SpriteDraw>(&now);
    if (!before || !after || before->rotation != 0)
        return false;
    SpriteDraw unmoved = *after;
    unmoved.area.x = before->area.x;
    unmoved.area.y = before->area.y;
    if (!(unmoved == *before))
        return false;
    const auto fromTop = [height](Rect area) {
        return Rect{area.x, height - area.y - area.height, area.width, area.height};
    };
    const Rect from = fromTop(before->area);
    const Rect to = fromTop(after->area);
    // The painter leaves out what does not meet the clip before it rounds the place.
    return onWholePixels(from) == onWholePixels(to) && overlap(from, clip) == overlap(to, clip);
}

/// The items of one frame.
struct Frame {
    const DrawList& list;
    const std::vector<FrameChanges::Item>& items;

    int size() const { return static_cast<int>(items.size()); }
    const DrawCommand& command(int item) const { return list.commands()[items[item].command]; }
};

bool movedExactly(Vec2 was, Vec2 now, Vec2 moved) {
    return double{now.x} == double{was.x} + moved.x && double{now.y} == double{was.y} + moved.y;
}

/// Whether the points of a line from `from` to `to` along one axis, and of the line moved by `by` whole pixels, lie
/// within one power of two, a pixel to spare: there the steps between numbers are even and the same, so that adding
/// the same to a point of either line rounds alike, moved.
bool roundsAlike(float from, float to, float by) {
    const float low = std::min(from, to) - 1;
    const float high = std::max(from, to) + 1;
    const std::array ends{low, high, low + by, high + by};
    const bool above = low > 0;
    const int power = std::ilogb(std::abs(low));
    return std::ranges::all_of(ends, [&](float end) {
        return (end > 0) == above && std::abs(end) >= 2 && std::ilogb(std::abs(end)) == power;
    });
}

/// Whether a line paints within its clip the pixels that the one before painted, moved by `moved`. Its edges are worked
/// out to fractions of a pixel from where it lies on the screen: from each pixel's distance to the line's ends and to
/// the nearest point between them. So a line moved by exactly whole pixels paints alike as long as that point rounds
/// alike; any other is painted again.
bool lineMoved(const LineDraw& was, const LineDraw& now, Vec2 moved, Rect clip, Rect screen) {
    if (!(was.width == now.width) || !(was.color == now.color))
        return false;
    const auto fromTop = [&](Vec2 point) { return Vec2{point.x, screen.height - point.y}; };
    const Vec2 wasFrom = fromTop(was.from);
    const Vec2 wasTo = fromTop(was.to);
    const Vec2 isFrom = fromTop(now.from);
    const Vec2 isTo = fromTop(now.to);
    if (!movedExactly(wasFrom, isFrom, moved) || !movedExactly(wasTo, isTo, moved))
        return false;
    // Whole paints leave out a line that does not meet the clip.
    const bool wasShown = overlap(grown(rectBetween(wasFrom, wasTo), was.width), clip);
    if (wasShown != overlap(grown(rectBetween(isFrom, isTo), now.width), clip))
        return false;
    return !wasShown || (roundsAlike(wasFrom.x, wasTo.x, moved.x) && roundsAlike(wasFrom.y, wasTo.y, moved.y));
}

/// Pairs off the items of the frame before, its pixels moved by `moved`, with those of the next.
struct Pairing {
    const Frame& before;
    const Frame& after;
    Vec2 moved;
    Rect screen;
    /// The clips of the items paired off that moved.
    std::vector<Rect> movedClips;

    bool same(int old, int now) const {
        const FrameChanges::Item& was = before.items[old];
        const FrameChanges::Item& is = after.items[now];
        if (!(was.clip == is.clip))
            return false;
        if (moved != Vec2{}) {
            if (beforeKeys[old] != afterKeys[now])
                return false;
            const auto* wasLine = std::get_if<LineDraw>(&before.command(old));
            const auto* isLine = std::get_if<LineDraw>(&after.command(now));
            if (wasLine && isLine)
                return lineMoved(*wasLine, *isLine, moved, is.clip, screen);
            return paintsAsMoved(before.command(old), after.command(now), moved, is.clip, screen.height);
        }
        return (was.reach == is.reach && before.command(old) == after.command(now)) ||
               standsOnSamePixels(before.command(old), after.command(now), is.clip, screen.height);
    }

    /// When the world moved, most items of the frame before can be the same as few of the next, which would be
    /// looked for far ahead: so each frame's items are found by their keys (`moveKey`), in order.
    /// The items by their keys and then in order.
    using Keyed = std::vector<std::pair<std::size_t, int>>;
    Keyed beforeByKey;
    Keyed afterByKey;
    std::vector<std::size_t> beforeKeys;
    std::vector<std::size_t> afterKeys;

    void keyItems() {
        if (moved == Vec2{})
            return;
        const auto keyAll = [&](const Frame& frame, Vec2 by, Keyed& byKey, std::vector<std::size_t>& keys) {
            keys.resize(frame.items.size());
            byKey.reserve(frame.items.size());
            for (int item = 0; item < frame.size(); ++item) {
                keys[item] = moveKey(frame.command(item), frame.items[item].clip, by, screen.height);
                byKey.emplace_back(keys[item], item);
            }
            std::ranges::sort(byKey);
        };
        keyAll(before, {}, beforeByKey, beforeKeys);
        keyAll(after, moved, afterByKey, afterKeys);
    }

    /// The first item with `key`, from `from` on, for which `isSame` holds.
    template <class Same>
    static std::optional<int> firstOf(const Keyed& byKey, std::size_t key, int from, Same isSame) {
        for (auto item = std::ranges::lower_bound(byKey, std::pair{key, from});
             item != byKey.end() && item->first == key; ++item) {
            if (isSame(item->second))
                return item->second;
        }
        return std::nullopt;
    }

    /// The first item of the frame before, from `from` on, that is the same as the next frame's `now`, or none.
    std::optional<int> findBefore(int now, int from) const {
        if (moved != Vec2{})
            return firstOf(beforeByKey, afterKeys[now], from, [&](int old) { return same(old, now); });
        for (int old = from; old < before.size(); ++old) {
            if (same(old, now))
                return old;
        }
        return std::nullopt;
    }

    /// The first item of the next frame, from `from` on, that is the same as the frame before's `old`, or none.
    std::optional<int> findAfter(int old, int from) const {
        if (moved != Vec2{})
            return firstOf(afterByKey, beforeKeys[old], from, [&](int now) { return same(old, now); });
        for (int now = from; now < after.size(); ++now) {
            if (same(old, now))
                return now;
        }
        return std::nullopt;
    }

    /// Adds what an item of the frame before reaches on the canvas, moved.
    void addReachBefore(int old, std::vector<Rect>& areas) const {
        const std::size_t first = areas.size();
        addReach(before, old, areas);
        for (std::size_t area = first; area < areas.size(); ++area) {
            const Rect reach = areas[area];
            areas[area] = Rect{reach.x + moved.x, reach.y + moved.y, reach.width, reach.height}.intersection(screen);
        }
        std::erase_if(areas, [&](const Rect& area) { return area.empty(); });
    }

    void addReachAfter(int now, std::vector<Rect>& areas) const { addReach(after, now, areas); }

    /// When the world moved, the rest is painted by squares, and a long line that slants would take all those of the
    /// rectangle around it: it is taken a stretch at a time.
    void addReach(const Frame& frame, int item, std::vector<Rect>& areas) const {
        const Rect reach = frame.items[item].reach;
        const auto* line = std::get_if<LineDraw>(&frame.command(item));
        constexpr float stretch = 32;
        const float length = line != nullptr ? distance(line->from, line->to) : 0;
        if (moved == Vec2{} || length <= stretch || !std::isfinite(length)) {
            areas.push_back(reach);
            return;
        }
        const int pieces = static_cast<int>(std::min(std::ceil(length / stretch), 256.0f));
        const float margin = line->width / 2 + 2;
        const Vec2 from{line->from.x, screen.height - line->from.y};
        const Vec2 to{line->to.x, screen.height - line->to.y};
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 start = mix(from, to, static_cast<float>(piece) / pieces);
            const Vec2 end = mix(from, to, static_cast<float>(piece + 1) / pieces);
            const Rect area = widenedToPixels(grown(rectBetween(start, end), margin)).intersection(reach);
            if (!area.empty())
                areas.push_back(area);
        }
    }

    void notePaired(int now) {
        const Rect clip = after.items[now].clip;
        if (moved != Vec2{} && std::ranges::find(movedClips, clip) == movedClips.end())
            movedClips.push_back(clip);
    }

    /// The last item of the next frame that is the same as one of the frame before, moved.
    std::optional<int> lastMoved() const {
        for (int now = after.size() - 1; now >= 0; --now) {
            if (firstOf(beforeByKey, afterKeys[now], 0, [&](int old) { return same(old, now); }))
                return now;
        }
        return std::nullopt;
    }
};

/// The reach of the items that the two frames do not share in order, or more than `most` of them.
std::vector<Rect> unsharedAreas(Pairing& pairing, std::size_t most) {
    std::vector<Rect> areas;
    const auto addBefore = [&](int from, int to) {
        for (int item = from; item < to; ++item)
            pairing.addReachBefore(item, areas);
    };
    const auto addAfter = [&](int from, int to) {
        for (int item = from; item < to; ++item)
            pairing.addReachAfter(item, areas);
    };
    int old = 0;
    int now = 0;
    while (old < pairing.before.size() && now < pairing.after.size() && areas.size() <= most) {
        if (pairing.same(old, now)) {
            pairing.notePaired(now);
            ++old;
            ++now;
            continue;
        }
        // Whichever frame has the shorter run before the two meet again lost or gained that run.
        const std::optional<int> oldMeets = pairing.findBefore(now, old);
        const std::optional<int> newMeets = pairing.findAfter(old, now);
        if (oldMeets && (!newMeets || *oldMeets - old <= *newMeets - now)) {
            addBefore(old, *oldMeets);
            old = *oldMeets;
        } else if (newMeets) {
            addAfter(now, *newMeets);
            now = *newMeets;
        } else {
            addBefore(old, old + 1);
            addAfter(now, now + 1);
            ++old;
            ++now;
        }
    }
    addBefore(old, pairing.before.size());
    addAfter(now, pairing.after.size());
    return areas;
}

/// The upright pictures of a frame by what they show and their size, each with where it lies to the pixel; those that
/// come more than once lie nowhere in particular.
struct SpriteKey {
    const SpriteInfo* sprite;
    Vec2 size;
    Rect source;

    bool operator==(const SpriteKey&) const = default;
    struct Hash {
        std::size_t operator()(const SpriteKey& key) const {
            return hashOf(key.sprite, key.size.x, key.size.y, key.source.x, key.source.y);
        }
    };
};

std::optional<std::pair<SpriteKey, Vec2>> placedSprite(const DrawCommand& command, float height) {
    const auto* draw = std::get_if<SpriteDraw>(&command);
    if (draw == nullptr || draw->rotation != 0 || !draw->sprite)
        return std::nullopt;
    const Rect area =
        onWholePixels({draw->area.x, height - draw->area.y - draw->area.height, draw->area.width, draw->area.height});
    return std::pair{SpriteKey{&draw->sprite.info(), draw->area.size(), draw->source}, Vec2{area.x, area.y}};
}

/// How far the pictures that both frames show moved, by most of them: as the map pans, its world moves as one piece by
/// whole pixels while the interface stays. None where most of them stayed, or too few are to be told apart.
Vec2 likelyMove(const Frame& before, const Frame& after, Rect screen) {
    constexpr int fewestVotes = 8;
    std::unordered_map<SpriteKey, std::optional<Vec2>, SpriteKey::Hash> places;
    for (int item = 0; item < before.size(); ++item) {
        if (const auto placed = placedSprite(before.command(item), screen.height)) {
            const auto [at, fresh] = places.try_emplace(placed->first, placed->second);
            if (!fresh)
                at->second.reset();
        }
    }
    std::vector<std::pair<Vec2, int>> votes;
    for (int item = 0; item < after.size(); ++item) {
        const auto placed = placedSprite(after.command(item), screen.height);
        const auto found = placed ? places.find(placed->first) : places.end();
        if (found == places.end() || !found->second)
            continue;
        const Vec2 move = placed->second - *found->second;
        const auto vote = std::ranges::find(votes, move, &std::pair<Vec2, int>::first);
        if (vote != votes.end())
            ++vote->second;
        else if (votes.size() < 16)
            votes.emplace_back(move, 1);
    }
    const auto most = std::ranges::max_element(votes, {}, &std::pair<Vec2, int>::second);
    if (most == votes.end() || most->second < fewestVotes || std::abs(most->first.x) >= screen.width ||
        std::abs(most->first.y) >= screen.height)
        return {};
    return most->first;
}

/// The pixels of each clip that a move brought in from beyond it, where the frame before holds nothing to move.
std::vector<Rect> broughtIn(const std::vector<Rect>& clips, Vec2 moved) {
    std::vector<Rect> strips;
    for (const Rect& clip : clips) {
        const float across = std::min(std::abs(moved.x), clip.width);
        const float down = std::min(std::abs(moved.y), clip.height);
        if (across > 0)
            strips.push_back({moved.x > 0 ? clip.x : clip.x + clip.width - across, clip.y, across, clip.height});
        if (down > 0)
            strips.push_back({clip.x, moved.y > 0 ? clip.y : clip.y + clip.height - down, clip.width, down});
    }
    return strips;
}

float changedShare(const std::vector<Rect>& areas, Rect screen) {
    float changed = 0;
    for (const Rect& area : areas)
        changed += area.width * area.height;
    return changed / (screen.width * screen.height);
}

/// Joins the areas that overlap or lie close, and then all of them, until few are left.
std::vector<Rect> merged(const std::vector<Rect>& areas) {
    std::vector<Rect> joined;
    for (Rect area : areas) {
        for (auto other = joined.begin(); other != joined.end();) {
            if (overlap(grown(*other, mergingGap), area)) {
                area = united(area, *other);
                joined.erase(other);
                other = joined.begin();
            } else {
                ++other;
            }
        }
        joined.push_back(area);
    }
    if (joined.size() > mostAreas) {
        const Rect all = std::accumulate(joined.begin(), joined.end(), joined.front(), united);
        joined = {all};
    }
    return joined;
}

/// The squares of the screen that the areas reach, joined along each row and then down the rows where they line up:
/// when the world moved, what stayed on the screen and what could not be moved are scattered over it, and the
/// rectangle around them all would be most of it.
std::vector<Rect> inSquares(const std::vector<Rect>& areas, Rect screen) {
    constexpr float side = 16;
    const int columns = static_cast<int>(std::ceil(screen.width / side));
    const int rows = static_cast<int>(std::ceil(screen.height / side));
    std::vector<char> touched(static_cast<std::size_t>(columns * rows), 0);
    for (const Rect& area : areas) {
        const Rect within = area.intersection(screen);
        if (within.empty())
            continue;
        const int left = static_cast<int>(within.x / side);
        const int right = std::min(columns, static_cast<int>(std::ceil((within.x + within.width) / side)));
        const int top = static_cast<int>(within.y / side);
        const int bottom = std::min(rows, static_cast<int>(std::ceil((within.y + within.height) / side)));
        for (int row = top; row < bottom; ++row)
            std::fill(touched.begin() + row * columns + left, touched.begin() + row * columns + right, 1);
    }
    std::vector<Rect> joined;
    std::vector<Rect> above; // The runs of the row before, as they stand joined.
    for (int row = 0; row < rows; ++row) {
        std::vector<Rect> runs;
        for (int column = 0; column < columns;) {
            if (!touched[row * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && touched[row * columns + column])
                ++column;
            const Rect run = Rect{first * side, row * side, (column - first) * side, side}.intersection(screen);
            const auto same = std::ranges::find_if(above, [&](const Rect& upper) {
                return upper.x == run.x && upper.width == run.width && upper.y + upper.height == run.y;
            });
            runs.push_back(same != above.end() ? Rect{run.x, same->y, run.width, same->height + run.height} : run);
        }
        for (const Rect& upper : above) {
            if (std::ranges::find_if(runs, [&](const Rect& run) { return run.x == upper.x && run.y == upper.y; }) ==
                runs.end())
                joined.push_back(upper);
        }
        above = std::move(runs);
    }
    std::ranges::copy(above, std::back_inserter(joined));
    return joined;
}

} // namespace

FrameChanges::FrameChanges() = default;
FrameChanges::~FrameChanges() = default;

FrameChanges::Repaint FrameChanges::next(const DrawList& list, screen::Resolution resolution, bool keepsWorldApart) {
    const Rect screen{0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    std::vector<Item> items = itemsOf(list, screen);
    Repaint repaint{{}, {screen}};
    if (resolution == lastResolution_) {
        const Frame before{last_, lastItems_};
        const Frame after{list, items};
        const Vec2 moved = likelyMove(before, after, screen);
        Pairing pairing{before, after, moved, screen};
        pairing.keyItems();
        if (moved != Vec2{} && keepsWorldApart) {
            // What lies over the last command that moved is painted afresh; the world's own changes are found apart.
            const std::optional<int> lastMoved = pairing.lastMoved();
            if (lastMoved) {
                repaint = {moved, {}, items[*lastMoved].command + 1, {}};
                std::vector<Rect> above;
                for (int item = *lastMoved + 1; item < after.size(); ++item)
                    above.push_back(items[item].reach);
                repaint.above = inSquares(above, screen);
            }
            return keep(list, std::move(items), resolution, std::move(repaint));
        }
        if (moved != Vec2{})
            pairing.movedClips.push_back(screen);
        // What stays on the screen while the rest moves, such as the interface over a panning map, is painted at its
        // place and where the move took its pixels.
        const std::size_t most = pairing.moved == Vec2{} ? mostChanges : mostMovedChanges;
        const std::vector<Rect> unshared = unsharedAreas(pairing, most);
        if (unshared.size() <= most) {
            repaint = {pairing.moved, pairing.moved != Vec2{} ? inSquares(unshared, screen) : merged(unshared)};
            // Apart from the rest, which they would join into one rectangle across the screen.
            std::ranges::copy(broughtIn(pairing.movedClips, pairing.moved), std::back_inserter(repaint.areas));
        }
        if (std::getenv("QM_DEBUG_CHANGES"))
            std::fprintf(stderr, "moved %g,%g items %d unshared %zu areas %zu share %.2f\n", moved.x, moved.y,
                         after.size(), unshared.size(), repaint.areas.size(), changedShare(repaint.areas, screen));
        if (changedShare(repaint.areas, screen) > mostChangedShare)
            repaint = {{}, {screen}};
    }
    return keep(list, std::move(items), resolution, std::move(repaint));
}

FrameChanges::Repaint FrameChanges::keep(const DrawList& list, std::vector<Item> items, screen::Resolution resolution,
                                         Repaint repaint) {
    reaches_.assign(list.commands().size(), Rect{});
    for (const Item& item : items)
        reaches_[item.command] = item.reach;
    last_ = list;
    lastItems_ = std::move(items);
    lastResolution_ = resolution;
    return repaint;
}

} // namespace engine
