#include "engine/render/repainter.h"

#include "engine/render/paint.h"

namespace engine {
namespace {

/// The world kept apart goes once the map has held still this many frames.
constexpr int framesToKeepTheWorld = 120;

} // namespace

const std::vector<Rect>& Repainter::paint(const DrawList& list, screen::Resolution resolution, bool whole) {
    const Rect screen{0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    // A world that was stretched would be kept so.
    repaint_ = changes_.next(list, resolution, !painter_.scalesRoughly());
    if (whole || painter_.paintedRoughly())
        repaint_ = {{}, {screen}};
    if (repaint_.worldEnd > 0) {
        paintOverWorld(list, resolution);
        painted_ = {screen};
        return painted_;
    }
    if (repaint_.moved != Vec2{}) // Nothing of the world stays with it: painted whole.
        repaint_ = {{}, {screen}};
    if (world_ && ++world_->framesUnmoved > framesToKeepTheWorld)
        world_.reset();
    if (repaint_.moved != Vec2{})
        painter_.moveCanvas(repaint_.moved);
    if (!repaint_.areas.empty())
        engine::paint(list, resolution, painter_, repaint_.areas, changes_.reaches());
    painted_ = repaint_.moved != Vec2{} ? std::vector<Rect>{screen} : repaint_.areas;
    return painted_;
}

/// The world is painted by its own changes on its own canvas, moved, and the canvas then takes it and paints what lies
/// over it where that reaches. Each pixel is then what a whole paint gives: the world's commands, then the rest.
void Repainter::paintOverWorld(const DrawList& list, screen::Resolution resolution) {
    if (!world_)
        world_ = std::make_unique<World>();
    World& world = *world_;
    world.framesUnmoved = 0;
    world.list.clear();
    for (std::size_t command = 0; command < repaint_.worldEnd; ++command)
        world.list.add(list.commands()[command]);
    const FrameChanges::Repaint below = world.changes.next(world.list, resolution);
    painter_.swapCanvas(world.canvas);
    if (below.moved != Vec2{})
        painter_.moveCanvas(below.moved);
    if (!below.areas.empty())
        engine::paint(world.list, resolution, painter_, below.areas, world.changes.reaches());
    painter_.swapCanvas(world.canvas);
    painter_.copyCanvas(world.canvas);
    engine::paint(list, resolution, painter_, repaint_.above, changes_.reaches(), repaint_.worldEnd);
    repaint_.moved = below.moved;
    repaint_.areas = below.areas;
    std::ranges::copy(repaint_.above, std::back_inserter(repaint_.areas));
}

} // namespace engine
