/*
 * Keeps a control's pointer state, asks for a repaint when it is set, and translates it for
 * drawing in `dress`.
 */
#include "engine/ui/control.h"

#include "engine/ui/placed.h"

#include <utility>

namespace engine {

void Control::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable)
        repaint();
}

void Control::setPressed(bool pressed) {
    pressed_ = pressed;
    repaint();
}

void Control::onHover(bool inside) {
    hovered_ = inside;
    repaint();
}

void Control::dress(Placed& placed) {
    if (!catchesPointer())
        return;
    // Disabled outranks pressed, and pressed outranks hovered. Without visible feedback the state
    // stays normal, so the content does not sink either.
    if (!interactable_)
        placed.state = ControlState::disabled;
    else if (feedback.visible && (pressed_ || hovered_))
        placed.state = pressed_ ? ControlState::pressed : ControlState::hovered;
    else
        placed.state = ControlState::normal;
    if (placed.state == ControlState::pressed)
        placed.sink = feedback.sink;
}

} // namespace engine
