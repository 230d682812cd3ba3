#include "engine/render/repainter.h"

#include "engine/render/paint.h"

namespace engine {

const std::vector<Rect>& Repainter::paint(const DrawList& list, screen::Resolution resolution, bool whole) {
    const Rect screen{0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    repaint_ = changes_.next(list, resolution);
    if (whole || painter_.paintedRoughly())
        repaint_ = {{}, {screen}};
    if (repaint_.moved != Vec2{})
        painter_.moveCanvas(repaint_.moved);
    if (!repaint_.areas.empty())
        engine::paint(list, resolution, painter_, repaint_.areas, changes_.reaches());
    painted_ = repaint_.moved != Vec2{} ? std::vector<Rect>{screen} : repaint_.areas;
    return painted_;
}

} // namespace engine
