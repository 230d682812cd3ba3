/*
 * Draws a text, with an optional plate behind it, at its object's position. The layout is made on
 * first need and kept until the text or look changes; both the bounds and the drawing are measured
 * from it.
 */
#include "engine/world/world_label.h"

#include "engine/render/draw_list.h"
#include "engine/world/change.h"

namespace engine {

void WorldLabel::setText(std::string text) {
    // Compared before `text` is moved from below.
    if (text != text_)
        layout_ = nullptr;
    setVisibly(text_, std::move(text));
}

void WorldLabel::setLook(const LabelLook& look) {
    look_ = look;
    layout_ = nullptr;
    markChanged();
}

void WorldLabel::setColor(Color color) {
    // The colour is handed over at drawing, so the layout stays valid.
    setVisibly(look_.color, color);
}

const TextLayoutPtr& WorldLabel::layout() const {
    if (!layout_)
        layout_ = layoutText(text_, look_.format, look_.maxWidth);
    return layout_;
}

float WorldLabel::worldUnitsPerArtUnit() const {
    // The absolute value keeps a mirrored label's size positive: a scale of -2 gives 2 / 40 = 0.05
    // world units per art unit.
    return std::abs(object_.node().world().scale.y) / artUnitsPerWorldUnit;
}

Rect WorldLabel::bounds() const {
    const Vec2 size = (layout()->size + look_.padding * 2) * worldUnitsPerArtUnit();
    const Vec3 at = object_.position();
    return {at.x - size.x * look_.pivot.x, at.y - size.y * look_.pivot.y, size.x, size.y};
}

void WorldLabel::draw(DrawList& list, const WorldView& view) const {
    if (text_.empty())
        return;
    const Rect area = view.toScreen(bounds());
    const float scale = view.pixelsPerUnit * worldUnitsPerArtUnit();
    if (look_.plate != Sprite{})
        list.add(SlicedDraw{look_.plate, area, scale});
    const Vec2 topLeft{area.x + look_.padding.x * scale, area.y + area.height - look_.padding.y * scale};
    list.add(TextDraw{layout(), topLeft, scale, look_.color, look_.outlineColor, look_.outlineWidth});
}

} // namespace engine
