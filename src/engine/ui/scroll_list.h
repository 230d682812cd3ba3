#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/control.h"

namespace engine {

/// Moves "Viewport/Content" by wheel, drag and bar. The bars lie in the box's right and bottom padding.
/// The scroll position is the content's local position, so a list that is rebuilt stays where it was.
class ScrollList : public Control {
public:
    ScrollList(Sprite track, Sprite thumb) : track_(track), thumb_(thumb) {}

    Object content() const;
    /// How far it is scrolled from the left and from the top.
    Vec2 offset() const;
    /// Kept within the content when it is next laid out.
    void setOffset(Vec2 offset);
    /// The greatest offset.
    Vec2 range() const;
    void scrollToTop() { setOffset({}); }
    void scrollToBottom() { setOffset({offset().x, range().y}); }
    /// To the right end of a list that runs across.
    void scrollToEnd() { setOffset({range().x, offset().y}); }
    /// Scrolls as little as it takes to show something in the content.
    void reveal(Object inside);

    /// Whether it had anywhere to scroll to.
    bool onWheel(float notches);
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    bool keepsDrag() const override { return grip_ != Grip::content; }
    /// Takes over a drag that began on something inside it.
    void gripContent(Vec2 point);

    void dress(Placed& placed) override;
    void draw(DrawList& list, const Placed& placed) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<ScrollList>(*this); }

private:
    enum class Grip { content, verticalBar, horizontalBar };

    struct Bar {
        Rect track;
        Rect thumb;
    };

    Vec2 arrangedRange() const;
    Vec2 clamped(Vec2 offset) const;
    std::optional<Bar> verticalBar() const;
    std::optional<Bar> horizontalBar() const;
    Vec2 offsetPerUnitDragged() const;

    Sprite track_;
    Sprite thumb_;
    Grip grip_ = Grip::content;
    Vec2 gripPoint_;
    Vec2 gripOffset_;
};

/// Scrolls every list around the object so that it can be seen.
void scrollIntoView(Object object);

} // namespace engine
