/*
 * Scrolls a content box inside its viewport and draws the bars for it. The position is stored only
 * as the content's local position; the offset, the range and both bars are worked out from the
 * boxes whenever they are needed. A press records what was gripped, where, and the offset at that
 * moment, and drags are measured from that record. Wheel, drag and reveal clamp the offset
 * themselves, while a plain `setOffset` may overshoot until `dress` clamps it.
 */
#include "engine/ui/scroll_list.h"

#include "engine/render/draw_list.h"
#include "engine/ui/box.h"
#include "engine/ui/inspect.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float unitsPerNotch = 110;
constexpr float barThickness = 12;
/// Between a bar's ends and the list's.
constexpr float barInset = 7;
constexpr float shortestThumb = 48;
/// Content that is longer than its viewport by less than this is only the layout's rounding.
constexpr float shortestRange = 0.5f;

/// The start and length of a thumb on its track.
std::pair<float, float> thumbOn(float track, float visible, float range, float offset) {
    // `range` must not be 0, which both bars check first. With track and visible 200 and range 600
    // the thumb is 200 * 200 / 800 = 50 long, and offset 300 starts it at 75. With range 1800 it
    // would be 20, so it is held at 48.
    const float length = std::min(track, std::max(shortestThumb, track * visible / (visible + range)));
    return {(track - length) * offset / range, length};
}

/// How far a stretch must move to lie within another. If it is too long for that, its `start` wins.
float shiftInto(float start, float end, float viewStart, float viewEnd) {
    // In a view from 0 to 100, a stretch from 80 to 130 moves by -30. One from 20 to 150 is too
    // long and moves by -20, which brings its start to 0.
    return std::max(viewStart - start, std::min(0.0f, viewEnd - end));
}

} // namespace

Object ScrollList::content() const {
    return object()["Viewport/Content"];
}

Vec2 ScrollList::offset() const {
    // Y points up, so scrolling down raises the content, while scrolling right moves it to the
    // left; hence only x changes sign.
    const Vec3 position = content().localPosition();
    return {-position.x, position.y};
}

void ScrollList::setOffset(Vec2 offset) {
    content().setLocalPosition({-offset.x, offset.y});
}

Vec2 ScrollList::range() const {
    // Settles the content before measuring, which `arrangedRange` leaves out; `clamped` and the
    // bars take the sizes as they stand.
    content().get<Box>().settle();
    return arrangedRange();
}

Vec2 ScrollList::arrangedRange() const {
    const Object moved = content();
    const Vec2 beyond = moved.get<Box>().arrangedSize() - moved.layoutParent().get<Box>().arrangedSize();
    // Content smaller than the viewport gives a negative difference, which also becomes 0, so the
    // upper bound in `clamped` never falls below the lower.
    return {beyond.x < shortestRange ? 0 : beyond.x, beyond.y < shortestRange ? 0 : beyond.y};
}

Vec2 ScrollList::clamped(Vec2 offset) const {
    const Vec2 most = arrangedRange();
    return {std::clamp(offset.x, 0.0f, most.x), std::clamp(offset.y, 0.0f, most.y)};
}

void ScrollList::reveal(Object inside) {
    const auto view = placedBox(content().layoutParent());
    const auto wanted = screenArea(inside);
    if (!view || !wanted || view->scale() <= 0)
        return;
    const Rect seen = view->area();
    const float right = shiftInto(wanted->x, wanted->x + wanted->width, seen.x, seen.x + seen.width);
    // Negated so that the top counts as the start and wins for something too tall. With a view
    // from 0 to 100, an object from -30 to -10 gives -30, and at scale 1 the offset grows by 30.
    const float down = shiftInto(-wanted->y - wanted->height, -wanted->y, -seen.y - seen.height, -seen.y);
    setOffset(clamped(offset() - Vec2{right, down} / view->scale()));
}

bool ScrollList::onWheel(float notches) {
    const Vec2 most = range();
    // Runs across only if there is nothing to scroll vertically. Positive notches lead back
    // towards the start.
    const Vec2 direction = most.y > 0 ? Vec2{0, 1} : Vec2{1, 0};
    setOffset(clamped(offset() - direction * (notches * unitsPerNotch)));
    // Still true at either end of the range, where the offset no longer changes.
    return most != Vec2{};
}

void ScrollList::gripContent(Vec2 point) {
    grip_ = Grip::content;
    gripPoint_ = point;
    gripOffset_ = offset();
}

void ScrollList::onPress(Vec2 point) {
    gripContent(point);
    const Rect bounds = box().bounds();
    const Edges& padding = box().layout().padding;
    // A press beside the thumb takes hold of the thumb's middle, and so makes it jump there.
    if (const auto bar = verticalBar(); bar && point.x >= bounds.x + bounds.width - padding.right) {
        grip_ = Grip::verticalBar;
        // Only the height is compared, so a press anywhere across the padding counts as on the
        // thumb if it is level with it.
        if (!bar->thumb.contains({bar->thumb.centre().x, point.y}))
            gripPoint_ = bar->thumb.centre();
    } else if (const auto lower = horizontalBar(); lower && point.y <= bounds.y + padding.bottom) {
        grip_ = Grip::horizontalBar;
        if (!lower->thumb.contains({point.x, lower->thumb.centre().y}))
            gripPoint_ = lower->thumb.centre();
    }
    // Moves nothing if the grip is the pressed point itself; after a press beside the thumb, the
    // distance from its middle makes the jump.
    onDrag(point);
}

void ScrollList::onDrag(Vec2 point) {
    const Vec2 rate = offsetPerUnitDragged();
    const Vec2 moved = point - gripPoint_;
    // Counted from the press rather than from the last event, so a pointer dragged past the end
    // must come back that far before the list moves again.
    setOffset(clamped(gripOffset_ + Vec2{moved.x * rate.x, moved.y * rate.y}));
}

Vec2 ScrollList::offsetPerUnitDragged() const {
    // The thumb's free travel covers the whole range: track 200, thumb 50 and range 600 give 4
    // units of offset per unit dragged. The lower bound of 1 prevents dividing by zero when the
    // thumb fills its track.
    if (const auto bar = verticalBar(); bar && grip_ == Grip::verticalBar)
        return {0, -arrangedRange().y / std::max(1.0f, bar->track.height - bar->thumb.height)};
    if (const auto bar = horizontalBar(); bar && grip_ == Grip::horizontalBar)
        return {arrangedRange().x / std::max(1.0f, bar->track.width - bar->thumb.width), 0};
    // The content follows the pointer; this also applies if the gripped bar has since gone.
    return {-1, 1};
}

std::optional<ScrollList::Bar> ScrollList::verticalBar() const {
    const Edges& padding = box().layout().padding;
    const float range = arrangedRange().y;
    if (range == 0 || padding.right < barThickness)
        return std::nullopt;
    const Rect bounds = box().bounds();
    const float visible = bounds.height - padding.vertical();
    // Centred in the padding: with 20 on the right, the track leaves 4 on either side.
    const Rect track{bounds.x + bounds.width - (padding.right + barThickness) / 2, bounds.y + padding.bottom + barInset,
                     barThickness, visible - 2 * barInset};
    const auto [start, length] = thumbOn(track.height, visible, range, offset().y);
    // `start` counts from the top, so offset 0 puts the thumb at the track's upper end.
    return Bar{track, {track.x, track.y + track.height - start - length, barThickness, length}};
}

std::optional<ScrollList::Bar> ScrollList::horizontalBar() const {
    const Edges& padding = box().layout().padding;
    const float range = arrangedRange().x;
    if (range == 0 || padding.bottom < barThickness)
        return std::nullopt;
    const Rect bounds = box().bounds();
    const float visible = bounds.width - padding.horizontal();
    const Rect track{bounds.x + padding.left + barInset, bounds.y + (padding.bottom - barThickness) / 2,
                     visible - 2 * barInset, barThickness};
    const auto [start, length] = thumbOn(track.width, visible, range, offset().x);
    return Bar{track, {track.x + start, track.y, length, barThickness}};
}

void ScrollList::dress(Placed& placed) {
    placed.state = ControlState::normal;
    // Runs before the boxes inside are placed, so content that has shrunk is pulled back into
    // range first.
    setOffset(clamped(offset()));
}

void ScrollList::draw(DrawList& list, const Placed& placed) const {
    for (const auto& bar : {verticalBar(), horizontalBar()}) {
        if (!bar)
            continue;
        list.add(SlicedDraw{track_, placed.toScreen(bar->track), placed.scale(), placed.faded({})});
        list.add(SlicedDraw{thumb_, placed.toScreen(bar->thumb), placed.scale(), placed.faded({})});
    }
}

void scrollIntoView(Object object) {
    const Object layer = layerOf(object);
    // Goes from the innermost list outwards and stops short of the layer, so a list on the layer's
    // own box is not scrolled, nor is the object's own.
    for (Object at = object; at && at != layer; at = at.layoutParent())
        if (ScrollList* list = at.tryGet<ScrollList>(); list && at != object)
            list->reveal(object);
}

} // namespace engine
