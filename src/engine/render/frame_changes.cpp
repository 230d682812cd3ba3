#include "engine/render/frame_changes.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_painter.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine {
namespace {

/// Past this share of the screen, or this many changes, the frame is painted whole: so much has moved that pairing off
/// the commands and painting by pieces would save little of a whole paint, and cost more in pairing than it saves.
constexpr float mostChangedShare = 0.5f;
constexpr std::size_t mostChanges = 256;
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
    float height;

    int size() const { return static_cast<int>(items.size()); }
    Rect reach(int item) const { return items[item].reach; }

    bool same(int item, const Frame& other, int otherItem) const {
        const FrameChanges::Item& mine = items[item];
        const FrameChanges::Item& theirs = other.items[otherItem];
        const DrawCommand& command = list.commands()[mine.command];
        const DrawCommand& otherCommand = other.list.commands()[theirs.command];
        return mine.clip == theirs.clip && ((mine.reach == theirs.reach && command == otherCommand) ||
                                            standsOnSamePixels(command, otherCommand, mine.clip, height));
    }

    /// The first item from `from` on that is the same as `other`'s item, or none.
    std::optional<int> find(const Frame& other, int otherItem, int from) const {
        for (int item = from; item < size(); ++item) {
            if (same(item, other, otherItem))
                return item;
        }
        return std::nullopt;
    }
};

/// The reach of the items that the two frames do not share in order, or more than `mostChanges` of them.
std::vector<Rect> unsharedAreas(const Frame& before, const Frame& after) {
    std::vector<Rect> areas;
    const auto add = [&](const Frame& frame, int from, int to) {
        for (int item = from; item < to; ++item)
            areas.push_back(frame.reach(item));
    };
    int old = 0;
    int now = 0;
    while (old < before.size() && now < after.size() && areas.size() <= mostChanges) {
        if (before.same(old, after, now)) {
            ++old;
            ++now;
            continue;
        }
        // Whichever frame has the shorter run before the two meet again lost or gained that run.
        const std::optional<int> oldMeets = before.find(after, now, old);
        const std::optional<int> newMeets = after.find(before, old, now);
        if (oldMeets && (!newMeets || *oldMeets - old <= *newMeets - now)) {
            add(before, old, *oldMeets);
            old = *oldMeets;
        } else if (newMeets) {
            add(after, now, *newMeets);
            now = *newMeets;
        } else {
            add(before, old, old + 1);
            add(after, now, now + 1);
            ++old;
            ++now;
        }
    }
    add(before, old, before.size());
    add(after, now, after.size());
    return areas;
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

} // namespace

FrameChanges::FrameChanges() = default;
FrameChanges::~FrameChanges() = default;

std::vector<Rect> FrameChanges::next(const DrawList& list, screen::Resolution resolution) {
    const Rect screen{0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    std::vector<Item> items = itemsOf(list, screen);
    std::vector<Rect> areas{screen};
    if (resolution == lastResolution_) {
        const std::vector<Rect> unshared =
            unsharedAreas({last_, lastItems_, screen.height}, {list, items, screen.height});
        if (unshared.size() <= mostChanges)
            areas = merged(unshared);
        if (changedShare(areas, screen) > mostChangedShare)
            areas = {screen};
    }
    last_ = list;
    lastItems_ = std::move(items);
    lastResolution_ = resolution;
    return areas;
}

} // namespace engine
