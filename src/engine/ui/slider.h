#pragma once

#include "engine/ui/control.h"
#include "engine/ui/signal.h"

namespace engine {

/// A value within a range, shown by the children "Fill" and "Handle". Without a handle it is a progress bar, which the
/// pointer cannot move. Every setter clamps the value and fires `changed` if that moves it.
class Slider : public Control {
public:
    Signal<float> changed;

    float value() const { return value_; }
    void setValue(float value);
    void setValueSilently(float value);

    float min() const { return min_; }
    float max() const { return max_; }
    void setMax(float max) { setRange(min_, max); }
    /// With `max` below `min`, the value stays at `min`.
    void setRange(float min, float max);
    void setWholeNumbers(bool whole);

    /// The pixel at which a press gives `value`.
    Vec2 pixelOf(float value) const;

    bool catchesPointer() const override;
    bool keepsDrag() const override { return true; }
    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;
    void onCreate() override { showValue(); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Slider>(*this); }

private:
    float shareOf(float value) const;
    Rect travel() const;
    void showValue() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

} // namespace engine
