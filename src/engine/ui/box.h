#pragma once

#include "engine/scene/attachment.h"
#include "engine/ui/layout.h"

namespace engine {

class Widget;

/// How a box and everything in it is shown.
struct Look {
    float opacity = 1;
    std::optional<Color> ink; ///< For the texts inside that have no colour of their own.
    int order = 0;            ///< Among siblings, a higher one is drawn later.
    bool raised = false;      ///< Drawn over the rest of its window or canvas, and never clipped by it.
    bool clips = false;
    bool round = false;  ///< Clips to the inscribed circle, in steps fine enough to hide under a rim.
    bool blocks = false; ///< Presses stop here although it is no control.
};

/// The rectangle of an object on a canvas. Layout gives it a size and a seat in its parent; the object's own position,
/// scale and rotation come on top of that, so code can move or bounce anything without disturbing its neighbours.
class Box : public Attachment {
public:
    explicit Box(const Layout& layout = {}, bool isCanvas = false) : layout_(layout), isCanvas_(isCanvas) {}

    /// The box of a node, or none.
    static Box* of(const Node& node);

    const Layout& layout() const { return layout_; }
    /// For changing the layout; it is worked out again before it is next needed.
    Layout& editLayout();
    const Look& look() const { return look_; }
    Look& editLook();

    /// Its size once everything pending has been laid out, whether it is shown or not.
    Vec2 size();
    void setSize(Vec2 size);
    void setWidth(float width) { editLayout().width.fixed = width; }
    void setHeight(float height) { editLayout().height.fixed = height; }
    void setAnchorMin(Vec2 corner);
    void setAnchorMax(Vec2 corner);
    float opacity() const { return look_.opacity; }
    void setOpacity(float opacity) { editLook().opacity = opacity; }

    /// Puts it above its siblings of the same order.
    void bringToFront();

    // The rest is for the engine.

    bool isCanvas() const { return isCanvas_; }
    const std::vector<Widget*>& widgets() const { return widgets_; }
    void addWidget(Widget& widget);
    /// Lower ones are drawn first.
    std::pair<int, std::uint64_t> depth() const { return {look_.order, frontStamp_}; }

    /// Says that its content has changed size.
    void invalidate();
    Extent widthWanted();
    Extent heightWanted(float width);
    /// Seats it in a parent of the given size, `area` being measured from the parent's top left, and arranges it.
    void seat(Rect area, const Box& parent);
    /// Seats a canvas, a box that covers the screen or a hidden box, none of which a parent does.
    void seatIfIndependent();
    /// As last laid out.
    Vec2 arrangedSize() const { return size_; }
    /// As last laid out, around the pivot.
    Rect bounds() const;

    void settle() override;
    void onAttach() override;
    void onChildrenChanged() override { invalidate(); }
    std::unique_ptr<Attachment> copy() const override;

private:
    void arrange(Vec2 size);
    void coverScreen();

    Layout layout_;
    Look look_;
    bool isCanvas_;
    std::vector<Widget*> widgets_;
    std::uint64_t frontStamp_ = 0;

    std::optional<Extent> width_;
    std::optional<Extent> height_;
    float heightMeasuredAt_ = 0;
    Vec2 size_;
    bool arranged_ = false;
};

} // namespace engine
