#pragma once

#include "engine/scene/attachment.h"
#include "engine/ui/layout.h"

namespace engine {

class Box;
class DrawList;
struct Placed;

/// Something that a box shows or does. Attaching one gives its object a box if it has none.
class Widget : public Attachment {
public:
    Box& box() const;

    /// The room that its own content asks for, inside the box's padding.
    virtual Extent contentWidth() const { return {}; }
    virtual Extent contentHeight(float /*width*/) const { return {}; }

    /// Changes how the box and everything in it will be drawn.
    virtual void dress(Placed& /*placed*/) {}
    /// Draws under the box's children.
    virtual void draw(DrawList& /*list*/, const Placed& /*placed*/) const {}

    /// Whether the pointer stops at its box.
    virtual bool catchesPointer() const { return false; }
    /// When the pointer comes onto or off the box or anything in it.
    virtual void onHover(bool /*inside*/) {}
    /// When the pointer goes down on the box or anything in it, and when it comes up again.
    virtual void onTouch(bool /*down*/) {}

    void onAttach() override;

protected:
    /// Asks for a new picture, if this is on the screen.
    void repaint() const;
};

} // namespace engine
