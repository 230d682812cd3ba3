/*
 * Draws bands behind alternate children and animates the opening of windows. An entrance notes the
 * frames in which it opens and closes, advances its progress each frame, and applies it to opacity
 * and scale in `dress`.
 */
#include "engine/ui/decoration.h"

#include "engine/render/draw_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/placed.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float entranceSeconds = 0.18f;
constexpr float entranceScale = 0.96f;

std::optional<std::uint64_t> scrimClosedAt;

} // namespace

void Stripes::draw(DrawList& list, const Placed& placed) const {
    bool striped = true;
    for (const Node* child : object().node().children) {
        if (!child->shown || !child->box || Box::of(*child)->layout().anchors)
            continue;
        // Flipped before the clip test, so children scrolled out of view still count and the bands
        // stay with their rows. The first counted child gets none.
        striped = !striped;
        const Rect bounds = Box::of(*child)->bounds();
        const Rect band =
            placed.toScreen({child->seat.x + bounds.x, child->seat.y + bounds.y, bounds.width, bounds.height});
        if (striped && !band.intersection(placed.clip).empty())
            list.add(FillDraw{band, placed.faded(color_)});
    }
}

void Entrance::onOpen() {
    if (closedAt_ == frameCount())
        return;
    openedAt_ = frameCount();
    if (kind_ == Kind::front)
        box().bringToFront();
    else
        progress_ = 0;
}

void Entrance::onClose() {
    closedAt_ = frameCount();
    if (kind_ == Kind::fade)
        scrimClosedAt = closedAt_;
}

void Entrance::onFrame() {
    if (progress_ == 1)
        return;
    progress_ = std::min(1.0f, progress_ + frameSeconds / entranceSeconds);
    repaint();
}

void Entrance::dress(Placed& placed) {
    // Checked here rather than in `onOpen`, so it does not matter whether the old scrim closes
    // before or after this one opens in the same frame. If no scrim has closed yet, the comparison
    // is false.
    if (kind_ == Kind::fade && scrimClosedAt >= openedAt_)
        progress_ = 1;
    // Fast at first, then slowing: at progress 0.5 this is 0.75, and a growing window has scale
    // 0.99.
    const float eased = 1 - (1 - progress_) * (1 - progress_);
    placed.opacity *= eased;
    if (kind_ == Kind::grow && progress_ < 1)
        placed.onScreen.scale = placed.onScreen.scale * mix(entranceScale, 1.0f, eased);
}

} // namespace engine
