#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/world/drawable.h"

#include <optional>
#include <vector>

namespace engine {

/// A picture in the world, with its pivot on its object. A negative scale mirrors it.
class WorldSprite : public Drawable {
public:
    WorldSprite() = default;
    explicit WorldSprite(Sprite sprite) : sprite_(sprite) {}

    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    Color color() const { return color_; }
    void setColor(Color color);

    /// In world units, before the object's scale: the picture's own size unless another was set.
    Vec2 size() const;
    /// A sliced picture keeps its corners; with no picture at all, this draws a rectangle of the colour.
    void setSize(Vec2 size);

    Rect bounds() const override;
    void draw(DrawList& list, const WorldView& view) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<WorldSprite>(*this); }

private:
    Sprite sprite_;
    Color color_;
    std::optional<Vec2> size_;
};

/// Any number of pictures that never move, drawn in the order they were added: far cheaper than an object each.
class Scenery : public Drawable {
public:
    /// Stands `sprite` with its pivot at `position`, in world units from the object. A negative scale mirrors it.
    void add(Sprite sprite, Vec2 position, Vec2 scale = {1, 1}, Color color = {});

    Rect bounds() const override;
    void draw(DrawList& list, const WorldView& view) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Scenery>(*this); }

private:
    struct Piece {
        Sprite sprite;
        Rect area;
        Color color;
        bool flipX = false;
        bool flipY = false;
    };

    /// What `draw` added, and what it depended on: most pictures draw the scenery just as the last one did.
    struct Drawn {
        Placement placement;
        WorldView view;
        std::vector<SpriteDraw> pieces;
    };

    std::vector<Piece> pieces_;
    Rect extent_;
    mutable std::optional<Drawn> drawn_;
};

} // namespace engine
