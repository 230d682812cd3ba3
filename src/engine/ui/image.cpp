/*
 * Draws a sprite, a plain colour or both over a box, and can make the box ask for the sprite's
 * size. `face_` supplies the sprite's versions for each state and its inks, and has to change
 * together with `sprite_`. dress puts the inks into Placed, while draw picks a version and a tint
 * and leaves it to drawPicture to fit the picture and cut it to the shown fraction.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/box.h"
#include "engine/ui/placed.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// For a picture that has no version of its own for the state.
Color shadeFor(ControlState state) {
    switch (state) {
    case ControlState::hovered:
        return {1, 0.96f, 0.86f};
    case ControlState::pressed:
        return {0.88f, 0.84f, 0.76f};
    case ControlState::disabled:
        return {0.85f, 0.83f, 0.8f, 0.6f};
    default:
        return {};
    }
}

Rect centredIn(Rect outer, Vec2 size) {
    return {outer.centre().x - size.x / 2, outer.centre().y - size.y / 2, size.x, size.y};
}

Rect grown(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// The share of `whole` that `part` takes.
Rect shareOf(Rect whole, Rect part) {
    return {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height, part.width / whole.width,
            part.height / whole.height};
}

/// Where copies of a picture go, before they are cropped to the box.
std::vector<Rect> copiesIn(Rect box, Vec2 picture, const ImageLook& look) {
    // A picture of 50 by 50 in a box of 200 by 100 has the scales 4 and 2. Contain takes the
    // smaller and gives 100 by 100, cover the larger and gives 200 by 200.
    const float toWidth = box.width / picture.x;
    const float toHeight = box.height / picture.y;
    if (look.fit == ImageFit::stretch)
        return {box};
    if (look.fit == ImageFit::contain)
        return {centredIn(box, picture * std::min(toWidth, toHeight))};
    if (look.fit == ImageFit::cover)
        return {centredIn(box, picture * std::max(toWidth, toHeight))};
    std::vector<Rect> tiles;
    const Vec2 tile = picture * look.borderScale;
    // The last tiles may reach past the box: at 100 wide in a box of 250 they start at 0, 100 and
    // 200. drawPicture crops the third to 50.
    for (float y = 0; y < box.height; y += tile.y)
        for (float x = 0; x < box.width; x += tile.x)
            tiles.push_back({box.x + x, box.y + y, tile.x, tile.y});
    return tiles;
}

} // namespace

// `face_` is the address of what faceOf returns, so that object has to outlive the image.
Image::Image(Sprite sprite, const ImageLook& look) : sprite_(sprite), face_(&faceOf(sprite)), look_(look) {}

void Image::setSprite(Sprite sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = sprite;
    face_ = &faceOf(sprite);
    if (look_.sizesBox)
        box().invalidate();
    repaint();
}

void Image::setColor(Color color) {
    if (std::exchange(color_, color) != color)
        repaint();
}

void Image::setFraction(float fraction) {
    // Written so that NaN fails the comparison and becomes 0.
    fraction_ = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    repaint();
}

ImageLook& Image::editLook() {
    // Invalidates before the caller has written anything, so call this anew for each change
    // instead of keeping the reference.
    box().invalidate();
    return look_;
}

Extent Image::contentWidth() const {
    if (!look_.sizesBox || !sprite_)
        return {};
    const Vec2 size = sprite_.size();
    if (sprite_.isSliced())
        return {0, 0, size.x * look_.borderScale};
    // Keeps the proportions when the height is fixed: 200 by 100 at a height of 50 asks for a
    // width of 100.
    const float width = size.x * box().layout().height.fixed.value_or(size.y) / size.y;
    return {0, width, width};
}

Extent Image::contentHeight(float width) const {
    if (!look_.sizesBox || !sprite_)
        return {};
    const Vec2 size = sprite_.size();
    // Shrinks with a narrow box but grows only with a fixed width. A picture of 200 by 100 is 60
    // high at a width of 120, and stays 100 high at 300 unless that width is fixed.
    const bool followsWidth = box().layout().width.fixed || width < size.x;
    const float scale = sprite_.isSliced() ? look_.borderScale : followsWidth ? width / size.x : 1;
    return {0, size.y * scale, size.y * scale};
}

void Image::dress(Placed& placed) {
    const bool disabled = placed.state == ControlState::disabled && face_->disabledInk;
    placed.ink = (disabled ? face_->disabledInk : face_->ink).value_or(placed.ink);
    // Without an ink of its own the face leaves `groundInk` as it came in, even where
    // `disabledInk` has just been used.
    if (face_->ink)
        placed.groundInk = placed.ink;
}

void Image::draw(DrawList& list, const Placed& placed) const {
    // A pressed image without its own version borrows the hovered one. Shading is applied only if
    // no version was found at all.
    Sprite version = face_->in(placed.state);
    if (!version && placed.state == ControlState::pressed)
        version = face_->in(ControlState::hovered);
    const Color tint = placed.faded(version ? color_ : color_ * shadeFor(placed.state));
    const Rect local = grown(box().bounds(), look_.bleed);
    if (local.empty() || fraction_ <= 0)
        return;
    if (look_.fill.a > 0)
        list.add(
            FillDraw{placed.toScreen({local.x, local.y, local.width * fraction_, local.height}), look_.fill * tint});
    if (sprite_)
        drawPicture(list, placed, version ? version : sprite_, local, tint);
}

void Image::drawPicture(DrawList& list, const Placed& placed, Sprite sprite, Rect local, Color tint) const {
    const Rect shown{local.x, local.y, local.width * fraction_, local.height};
    const Placement& onScreen = placed.onScreen;
    // Narrowing the rectangle keeps both borders whole at any fraction. A rotated picture goes
    // through the loop below instead, where it is stretched as one piece and cropped.
    if (sprite.isSliced() && onScreen.rotation == 0) {
        list.add(SlicedDraw{sprite, placed.toScreen(shown), placed.scale() * look_.borderScale, tint});
        return;
    }
    for (const Rect whole : sprite.isSliced() ? std::vector{local} : copiesIn(local, sprite.size(), look_)) {
        // Crops each copy to the shown part; shareOf then tells which share of the sprite is left.
        // A flip in the look and a mirrored placement cancel each other out.
        const Rect part = whole.intersection(shown);
        if (!part.empty())
            list.add(SpriteDraw{sprite, placed.toScreen(part), tint, onScreen.rotation,
                                look_.flipX != (onScreen.scale.x < 0), look_.flipY != (onScreen.scale.y < 0),
                                shareOf(whole, part)});
    }
}

} // namespace engine
