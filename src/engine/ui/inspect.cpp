/*
 * Answers questions about what stands on the screen from the list of placed boxes, which runs back
 * to front. Pointer lookups search it from its end, so the first match is the one drawn last. The
 * chain around a match then climbs layout parents up to a raised box or canvas, and the control
 * lookup picks from that chain. Nothing is kept here between calls.
 */
#include "engine/ui/inspect.h"

#include "engine/ui/box.h"
#include "engine/ui/control.h"

#include <algorithm>

namespace engine {
namespace {

bool catchesPointer(const Box& box) {
    return box.look().blocks || std::ranges::any_of(box.widgets(), &Widget::catchesPointer);
}

bool isLayer(Object object) {
    const Box* box = Box::of(object.node());
    return box && (box->isCanvas() || box->look().raised);
}

} // namespace

std::optional<Rect> screenArea(Object object) {
    const auto placed = placedBox(object);
    return placed ? std::optional(placed->area()) : std::nullopt;
}

// An object without a placed box gives the same empty rectangle as one clipped away entirely.
Rect visibleArea(Object object) {
    const auto placed = placedBox(object);
    return placed ? placed->area().intersection(placed->clip) : Rect{};
}

Object topmostAt(Vec2 pixel) {
    const auto boxes = placedBoxes();
    const auto found = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Placed& placed) {
        return catchesPointer(*placed.box) && placed.contains(pixel);
    });
    return found == boxes.rend() ? Object() : found->object;
}

Object topmostOver(const Rect& area) {
    const auto boxes = placedBoxes();
    // `area()` ignores turning, so a turned box is tested by its upright rectangle here, while
    // `topmostAt` goes through the box's own units.
    const auto found = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Placed& placed) {
        return catchesPointer(*placed.box) && placed.scale() > 0 &&
               !placed.area().intersection(placed.clip).intersection(area).empty();
    });
    return found == boxes.rend() ? Object() : found->object;
}

std::vector<Object> objectsAt(Vec2 pixel) {
    std::vector<Object> chain;
    // The layer itself is still added before the climb ends: a button in a raised window on a
    // canvas gives button, window.
    for (Object at = topmostAt(pixel); at; at = isLayer(at) ? Object() : at.layoutParent())
        chain.push_back(at);
    return chain;
}

Object controlAt(Vec2 pixel) {
    // A blocking box with no control around it gives none, even if a control lies beneath it.
    for (const Object object : objectsAt(pixel))
        if (const auto* control = object.tryGet<Control>(); control && control->catchesPointer())
            return object;
    return {};
}

std::vector<TextOnScreen> textsOnScreen() {
    std::vector<TextOnScreen> texts;
    for (const Placed& placed : placedBoxes()) {
        const Text* text = placed.object.tryGet<Text>();
        if (!text || text->text().empty())
            continue;
        const FittedText fitted = text->fitted();
        // A font size of 20, fitted at 0.5 on a box at 2 pixels per unit, gives 20 pixels.
        texts.push_back({.object = placed.object,
                         .text = text->text(),
                         .fitted = fitted,
                         .area = placed.toScreen(fitted.area),
                         .clip = placed.clip,
                         .fontPixels = text->fontSize() * fitted.scale * placed.scale(),
                         .opacity = placed.opacity * text->color().a,
                         .layer = layerOf(placed.object),
                         .isSample = text->showsSample()});
    }
    return texts;
}

Object layerOf(Object object) {
    while (object && !isLayer(object))
        object = object.layoutParent();
    return object;
}

} // namespace engine
