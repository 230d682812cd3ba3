#include "engine/render/draw_list.h"
#include "engine/ui/box.h"
#include "engine/ui/interface.h"
#include "engine/ui/placed.h"
#include "engine/ui/widget.h"

#include <numbers>

namespace engine {
namespace {

/// A circle is cut from this many bands, whose corners stray from it by under 5% of its radius.
constexpr int bandsPerCircle = 24;

void drawWidgets(DrawList& list, const Placed& placed) {
    for (const Widget* widget : placed.box->widgets())
        widget->draw(list, placed);
}

void drawInCircle(DrawList& list, const Placed& placed, Rect circle) {
    const Vec2 centre = circle.centre();
    const auto angle = [](float band) { return std::numbers::pi_v<float> * band / bandsPerCircle; };
    const auto level = [&](float band) { return std::round(centre.y - std::cos(angle(band)) * circle.height / 2); };
    for (int i = 0; i < bandsPerCircle; ++i) {
        const auto band = static_cast<float>(i);
        const float reach = std::sin(angle(band + 0.5f)) * circle.width / 2;
        const Rect strip{centre.x - reach, level(band), 2 * reach, level(band + 1) - level(band)};
        if (strip.empty())
            continue;
        list.add(PushClip{strip});
        drawWidgets(list, placed);
        list.add(PopClip{});
    }
}

bool showsAnything(const Placed& placed) {
    if (placed.box->widgets().empty() || placed.opacity <= 0)
        return false;
    return placed.onScreen.rotation != 0 || !placed.area().intersection(placed.clip).empty();
}

} // namespace

void drawInterface(DrawList& list) {
    std::optional<Rect> clip;
    for (const Placed& placed : placedBoxes()) {
        if (!showsAnything(placed))
            continue;
        if (clip != placed.clip) {
            if (clip)
                list.add(PopClip{});
            list.add(PushClip{clip.emplace(placed.clip)});
        }
        if (placed.roundClip)
            drawInCircle(list, placed, *placed.roundClip);
        else
            drawWidgets(list, placed);
    }
    if (clip)
        list.add(PopClip{});
}

} // namespace engine
