/*
 * Measures boxes and gives them their sizes and seats, on demand. A change clears the cached
 * measures from the box upwards through `invalidate`; `settle` later works from the topmost box
 * down, and `arrange` passes each new size on to the children. Widgets join in by registering with
 * the box of their object, which is created if there is none.
 */
#include "engine/ui/box.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flow.h"
#include "engine/ui/widget.h"

#include <algorithm>

namespace engine {
namespace {

Extent larger(Extent a, Extent b) {
    return {std::max(a.hard, b.hard), std::max(a.least, b.least), std::max(a.natural, b.natural)};
}

Extent limited(Extent content, float padding, const Length& length) {
    // Padding is added before the limits, so `min` and `max` bound the outer length: content of
    // 100 with padding 20 and a maximum of 110 gives 110. If the two conflict, `min` wins.
    const auto limit = [&](float inner) { return std::max(length.min, std::min(inner + padding, length.max)); };
    return {limit(content.hard), limit(content.least), limit(content.natural)};
}

Extent exactly(float length) {
    return {length, length, length};
}

/// Keeps a box that covers the screen at a sane size while something above it is shrunk to nothing.
constexpr float smallestCoveringScale = 0.25f;

} // namespace

Box* Box::of(const Node& node) {
    return static_cast<Box*>(node.box);
}

// The caches are cleared before the caller writes, so use the reference at once. A write through
// one kept past the next measurement would go unnoticed.
Layout& Box::editLayout() {
    invalidate();
    return layout_;
}

Look& Box::editLook() {
    // No look enters the measurements, so a redraw is enough and the cached sizes stay.
    if (object_ && object_.active())
        markInterfaceChanged();
    return look_;
}

Vec2 Box::size() {
    settle();
    return size_;
}

void Box::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void Box::setAnchorMin(Vec2 corner) {
    // Setting one corner makes the box anchored, with the other corner at its default if it had
    // none.
    editLayout().anchors = Anchors{corner, layout_.anchors.value_or(Anchors{}).max};
}

void Box::setAnchorMax(Vec2 corner) {
    editLayout().anchors = Anchors{layout_.anchors.value_or(Anchors{}).min, corner};
}

void Box::bringToFront() {
    static std::uint64_t lastStamp = 0;
    // Stamps only grow, and 0 means never brought forward. `depth` compares the order first, so a
    // stamp decides only between equals.
    frontStamp_ = ++lastStamp;
    markInterfaceChanged();
}

void Box::addWidget(Widget& widget) {
    widgets_.push_back(&widget);
    invalidate();
}

void Box::invalidate() {
    // The box may not be attached yet, in which case there is nothing to clear.
    const Node* node = object_.tryNode();
    if (node && node->active)
        markInterfaceChanged();
    // Nothing above a hidden box depends on it, and showing it tells its parent.
    for (; node && node->box; node = node->shown ? node->parent : nullptr) {
        Box& box = *of(*node);
        box.width_.reset();
        box.height_.reset();
        box.arranged_ = false;
    }
}

// A fixed width is returned as it is, without padding or limits. Otherwise the widest of the
// children and widgets counts, and is cached until `invalidate`.
Extent Box::widthWanted() {
    if (layout_.width.fixed)
        return exactly(*layout_.width.fixed);
    if (!width_) {
        Extent content = flow::childrenWidth(*this);
        for (const Widget* widget : widgets_)
            content = larger(content, widget->contentWidth());
        // A cell may be squeezed below its content, so only its natural width still speaks for
        // that content.
        if (layout_.isCell)
            content.hard = content.least = 0;
        width_ = limited(content, layout_.padding.horizontal(), layout_.width);
    }
    return *width_;
}

Extent Box::heightWanted(float width) {
    if (layout_.height.fixed)
        return exactly(*layout_.height.fixed);
    // The height depends on the width offered, so the cached one holds for that width alone.
    if (!height_ || heightMeasuredAt_ != width) {
        const float inner = std::max(0.0f, width - layout_.padding.horizontal());
        Extent content = flow::childrenHeight(*this, inner);
        for (const Widget* widget : widgets_)
            content = larger(content, widget->contentHeight(inner));
        height_ = limited(content, layout_.padding.vertical(), layout_.height);
        heightMeasuredAt_ = width;
    }
    return *height_;
}

void Box::seat(Rect area, const Box& parent) {
    // Turns an area measured downwards from the top left into a pivot position measured upwards.
    // In a 200 by 100 parent with a central pivot, the area 10, 20, 50, 30 has its bottom at -50 +
    // 100 - 20 - 30 = 0; a central pivot then sits at -65, 15. The parent's own size must be set
    // by then.
    const Rect around = parent.bounds();
    const float bottom = around.y + around.height - area.y - area.height;
    object_.node().seat = {around.x + area.x + layout_.pivot.x * area.width, bottom + layout_.pivot.y * area.height};
    arrange(area.size());
}

// A shown box inside another box falls through all the cases, because its parent seats it while
// arranging.
void Box::seatIfIndependent() {
    const Node& node = object_.node();
    if (isCanvas_ || layout_.coversScreen)
        coverScreen();
    else if (const Box* parent = node.parent ? of(*node.parent) : nullptr; !parent)
        arrange({widthWanted().natural, heightWanted(widthWanted().natural).natural});
    else if (!node.shown)
        seat(flow::areaAlone(*this, *parent), *parent);
}

void Box::coverScreen() {
    Node& node = object_.node();
    const Placement above = node.parent ? node.parent->world() : Placement{};
    const Vec2 screen = canvasSize();
    const Vec3 pivot = above.unapply({screen.x * layout_.pivot.x, screen.y * layout_.pivot.y});
    node.seat = {pivot.x, pivot.y};
    const auto inOwnUnits = [](float length, float scale) {
        // Dividing by the scale cancels it: at half scale a 1920 wide screen needs 3840 units.
        // `abs` keeps mirrored boxes positive, and the floor limits the size to four screens.
        return length / std::max(std::abs(scale), smallestCoveringScale);
    };
    arrange({inOwnUnits(screen.x, above.scale.x * node.local.scale.x),
             inOwnUnits(screen.y, above.scale.y * node.local.scale.y)});
}

void Box::arrange(Vec2 size) {
    if (arranged_ && size == size_)
        return;
    // The size must be in place before the children are seated, since `seat` reads it through
    // `bounds`.
    size_ = size;
    arranged_ = true;
    flow::seatChildren(*this);
}

Rect Box::bounds() const {
    return {-layout_.pivot.x * size_.x, -layout_.pivot.y * size_.y, size_.x, size_.y};
}

void Box::settle() {
    // Ancestors go first, because this box's size and seat may come from theirs.
    if (const Node* parent = object_.node().parent; parent && parent->box)
        parent->box->settle();
    seatIfIndependent();
}

void Box::onAttach() {
    // Must come before `invalidate`, which stops at a node without a box.
    object_.node().box = this;
    noteAncestryChange();
    invalidate();
}

std::unique_ptr<Attachment> Box::copy() const {
    // Measurements, front stamp and widgets are not copied; a widget enters the list of its new
    // box when it is attached.
    auto twin = std::make_unique<Box>(layout_, isCanvas_);
    twin->look_ = look_;
    return twin;
}

Box& Widget::box() const {
    return *Box::of(object_.node());
}

void Widget::onAttach() {
    if (!object_.node().box)
        object_.add<Box>();
    box().addWidget(*this);
}

void Widget::repaint() const {
    // Setters may run before the widget is attached, when there is no object to ask.
    if (object_ && object_.active())
        markInterfaceChanged();
}

} // namespace engine
