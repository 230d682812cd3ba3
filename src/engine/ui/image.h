#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

struct Face;

/// How a picture takes up its box. Sliced pictures always stretch around their borders.
enum class ImageFit {
    stretch,
    contain, ///< Whole and in proportion.
    cover,   ///< In proportion, and cropped to fill the box.
    tile,
};

struct ImageLook {
    ImageFit fit = ImageFit::stretch;
    bool sizesBox = false;  ///< The box asks for the picture's own size, which a background's does not.
    float borderScale = 1;  ///< Of a sliced picture's borders and of tiles.
    float bleed = 0;        ///< How far it reaches beyond the box on every side.
    Color fill{0, 0, 0, 0}; ///< A plain colour behind the picture.
    bool flipX = false;
    bool flipY = false;
};

/// A picture or a plain colour over the whole of a box. Inside a control it shows the "-hover", "-pressed" and
/// "-disabled" versions of its sprite where those exist, and is shaded where they do not.
class Image : public Widget {
public:
    explicit Image(Sprite sprite = {}, const ImageLook& look = {});

    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    /// Multiplies the picture and the fill.
    Color color() const { return color_; }
    void setColor(Color color);
    /// The share that is shown, from the left.
    float fraction() const { return fraction_; }
    void setFraction(float fraction);
    const ImageLook& look() const { return look_; }
    ImageLook& editLook();

    Extent contentWidth() const override;
    Extent contentHeight(float width) const override;
    void dress(Placed& placed) override;
    void draw(DrawList& list, const Placed& placed) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Image>(*this); }

private:
    void drawPicture(DrawList& list, const Placed& placed, Sprite sprite, Rect local, Color tint) const;

    Sprite sprite_;
    const Face* face_;
    ImageLook look_;
    Color color_;
    float fraction_ = 1;
};

} // namespace engine
