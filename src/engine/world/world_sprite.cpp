/*
 * Draws single sprites and batches of fixed scenery pieces. Both place a picture by its pivot in
 * the object's own space, then carry that area through the object's placement. Rotation is passed
 * on with the sprite command, while the bounds are widened to allow for it. Scenery also keeps its
 * finished commands for as long as neither its placement nor the view changes.
 */
#include "engine/world/world_sprite.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/world/change.h"

namespace engine {
namespace {

/// Where a picture of `size` lies with its pivot at `at`. A negative size mirrors it about the pivot.
Rect standing(Sprite sprite, Vec2 at, Vec2 size) {
    const Vec2 pivot = sprite.info().pivot;
    // With a pivot of 0.25 at 0, a width of 2 spans -0.5 to 1.5; a width of -2 starts at 0.5 and
    // ends at -1.5, its mirror image.
    const Vec2 corner = at - Vec2{size.x * pivot.x, size.y * pivot.y};
    return rectBetween(corner, corner + size);
}

/// An area of an object's own space in the world, before it is turned about its centre.
Rect placed(Rect local, const Placement& placement) {
    const Vec2 centre = local.centre();
    // The centre takes the whole placement, mirroring included, so the size needs only the scale's
    // magnitude.
    return rectAround(placement.apply({centre.x, centre.y, 0}).xy(),
                      {local.width * std::abs(placement.scale.x), local.height * std::abs(placement.scale.y)});
}

Rect coveredBy(Rect local, const Placement& placement) {
    const Rect area = placed(local, placement);
    // A turned picture's corners can reach outside its upright area.
    return placement.rotation == 0 ? area : turningRoom(area);
}

} // namespace

void WorldSprite::setSprite(Sprite sprite) {
    setVisibly(sprite_, sprite);
}

void WorldSprite::setColor(Color color) {
    setVisibly(color_, color);
}

Vec2 WorldSprite::size() const {
    // Without a size of its own the sprite's is used: 80 art units make 2 world units.
    return size_.value_or(sprite_.size() / artUnitsPerWorldUnit);
}

void WorldSprite::setSize(Vec2 size) {
    setVisibly(size_, std::optional(size));
}

Rect WorldSprite::bounds() const {
    return coveredBy(standing(sprite_, {}, size()), object_.node().world());
}

void WorldSprite::draw(DrawList& list, const WorldView& view) const {
    const Placement placement = object_.node().world();
    const Rect area = view.toScreen(placed(standing(sprite_, {}, size()), placement));
    if (sprite_ == Sprite{})
        list.add(FillDraw{area, color_});
    else if (size_ && sprite_.isSliced())
        list.add(
            SlicedDraw{sprite_, area, view.pixelsPerUnit * std::abs(placement.scale.y) / artUnitsPerWorldUnit, color_});
    else
        list.add(SpriteDraw{sprite_, area, color_, placement.rotation, placement.scale.x < 0, placement.scale.y < 0});
}

void Scenery::add(Sprite sprite, Vec2 position, Vec2 scale, Color color) {
    const Vec2 size = sprite.size() / artUnitsPerWorldUnit;
    const Rect area = standing(sprite, position, {size.x * scale.x, size.y * scale.y});
    // The first piece replaces the empty extent, which would otherwise pull the origin into the
    // bounds.
    extent_ = pieces_.empty() ? area : united(extent_, area);
    pieces_.push_back({sprite, area, color, scale.x < 0, scale.y < 0});
    // The kept commands are checked only against placement and view, so a new piece must discard
    // them.
    drawn_.reset();
    markChanged();
}

Rect Scenery::bounds() const {
    return coveredBy(extent_, object_.node().world());
}

void Scenery::draw(DrawList& list, const WorldView& view) const {
    const Placement placement = object_.node().world();
    if (!drawn_ || drawn_->placement != placement || drawn_->view != view) {
        drawn_ = Drawn{placement, view, {}};
        const Rect visible = view.visible();
        for (const Piece& piece : pieces_) {
            if (!overlap(coveredBy(piece.area, placement), visible))
                continue;
            drawn_->pieces.push_back(SpriteDraw{piece.sprite, view.toScreen(placed(piece.area, placement)), piece.color,
                                                placement.rotation, piece.flipX != (placement.scale.x < 0),
                                                piece.flipY != (placement.scale.y < 0)});
        }
    }
    for (const SpriteDraw& piece : drawn_->pieces)
        list.add(piece);
}

} // namespace engine
