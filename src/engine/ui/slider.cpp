/*
 * Holds a number within a range and shows it by anchoring two child objects. Setters and drags end
 * in setValueSilently, which clamps, stores and redraws; setValue adds the signal. Dragging and
 * pixelOf measure along the same padded track, so they agree.
 */
#include "engine/ui/slider.h"

#include "engine/ui/box.h"
#include "engine/ui/placed.h"

#include <algorithm>

namespace engine {

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    if (value_ != before)
        changed.fire(object(), value_);
}

void Slider::setValueSilently(float value) {
    // In this order a value that is not a number, or a range that is upside down, gives the minimum.
    value_ = std::max(min_, std::min(whole_ ? std::round(value) : value, max_));
    showValue();
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Clamps the old value again: going from 0..10 to 0..4 with 7 stored gives 4 and fires. A
    // value that still fits fires nothing, yet its share is redrawn.
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    setValue(value_);
}

Vec2 Slider::pixelOf(float value) const {
    const Placed placed = placedBox(object()).value();
    const Rect track = travel();
    return placed.onScreen.apply({track.x + track.width * shareOf(value), track.centre().y}).xy();
}

bool Slider::catchesPointer() const {
    return static_cast<bool>(object().tryFind("Handle"));
}

void Slider::onDrag(Vec2 point) {
    const Rect track = travel();
    // On a track that starts at 20 and is 200 wide, 70 is a share of 0.25, or 2 in a range of 0 to
    // 8.
    setValue(mix(min_, max_, std::clamp((point.x - track.x) / track.width, 0.0f, 1.0f)));
}

float Slider::shareOf(float value) const {
    // The test also keeps an empty range from dividing by zero.
    return max_ > min_ ? std::clamp((value - min_) / (max_ - min_), 0.0f, 1.0f) : 0;
}

Rect Slider::travel() const {
    const Rect bounds = box().bounds();
    const Edges& padding = box().layout().padding;
    return {bounds.x + padding.left, bounds.y, bounds.width - padding.horizontal(), bounds.height};
}

void Slider::showValue() const {
    const float share = shareOf(value_);
    if (const Object fill = object().tryFind("Fill"))
        fill.get<Box>().editLayout().anchors = Anchors{{0, 0}, {share, 1}};
    if (const Object handle = object().tryFind("Handle"))
        handle.get<Box>().editLayout().anchors = Anchors{{share, 0.5f}, {share, 0.5f}};
}

} // namespace engine
