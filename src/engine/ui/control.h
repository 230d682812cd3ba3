#pragma once

#include "engine/platform/input.h"
#include "engine/ui/widget.h"

namespace engine {

/// How a control answers the pointer.
struct Feedback {
    bool visible = true; ///< It looks hovered and pressed.
    float sink = 0;      ///< How far its content goes down while it is pressed.
};

/// A widget that the player operates. A press goes to the nearest control at or above the box that it hits.
/// Points are in the box's own units, around its pivot.
class Control : public Widget {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    Feedback feedback;

    virtual void onPress(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    /// A press and its release, both on the control.
    virtual void onClick() {}
    /// Whether a drag that begins on it stays with it, instead of scrolling the list around it.
    virtual bool keepsDrag() const { return false; }
    virtual void onSelect(bool /*selected*/) {}
    /// Keys and typed text, while it is selected.
    virtual void onKeyboard(const input::Event& /*event*/) {}

    void setPressed(bool pressed);
    bool catchesPointer() const override { return true; }
    void onHover(bool inside) override;
    void dress(Placed& placed) override;

protected:
    Control() = default;
    Control(const Control& other) : Widget(other), feedback(other.feedback), interactable_(other.interactable_) {}

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace engine
