#pragma once

#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/world/drawable.h"

#include <string>

namespace engine {

/// How a label on the map looks. Lengths are in art units.
struct LabelLook {
    TextFormat format{.align = TextAlign::center};
    Color color = Color::hex(0x33261C);
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    float maxWidth = unlimitedWidth;
    Sprite plate; ///< Drawn behind the text and sized to it.
    Vec2 padding; ///< Between the text and each edge of the plate.
    Vec2 pivot{0.5f, 0.5f};
};

/// A text in the world, sharp at every zoom. It stays upright and readable however its object is turned or mirrored.
class WorldLabel : public Drawable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const LabelLook& look() const { return look_; }
    void setLook(const LabelLook& look);
    void setColor(Color color);

    Rect bounds() const override;
    void draw(DrawList& list, const WorldView& view) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<WorldLabel>(*this); }

private:
    const TextLayoutPtr& layout() const;
    float worldUnitsPerArtUnit() const;

    std::string text_;
    LabelLook look_;
    mutable TextLayoutPtr layout_;
};

} // namespace engine
