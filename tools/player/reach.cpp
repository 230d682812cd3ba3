/*
 * Decides whether the pointer can reach an object and puts the reason into words if it cannot.
 * obstacleTo asks in turn whether the object is active, has a place and a size on the screen, is
 * visible and is uncovered, and for a click also where the press would go; the first check that
 * fails gives the answer. clickableControls puts the same question to the controls that catch the
 * pointer. Lists may be scrolled while a question is answered, and Peek puts them back.
 */
#include "player/reach.h"

#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/placed.h"
#include "engine/ui/scroll_list.h"
#include "player/paths.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {

using namespace engine;

namespace {

/// Scrolls an object into view for as long as it lives, so that asking leaves the lists where they were.
class Peek {
public:
    explicit Peek(Object object) {
        // An object in full view needs no scrolling; offsets_ then stays empty and the destructor
        // has nothing to restore.
        if (visibleArea(object) == screenArea(object))
            return;
        // Lists can be nested and scrolling may move more than one, so the offsets of those around
        // the object are noted before anything moves.
        for (Object at = object.layoutParent(); at; at = at.layoutParent())
            if (auto* list = at.tryGet<ScrollList>())
                offsets_.emplace_back(list, list->offset());
        scrollIntoView(object);
    }
    // A copy would set the lists back a second time, perhaps after they had been moved on purpose.
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;

    ~Peek() {
        for (const auto& [list, offset] : offsets_)
            list->setOffset(offset);
    }

private:
    // The lists are not owned, so they have to outlive this object.
    std::vector<std::pair<ScrollList*, Vec2>> offsets_;
};

bool isDrawnOver(Object upper, Object lower) {
    const auto boxes = placedBoxes();
    // The boxes run from back to front, so a later position is nearer the viewer. An object
    // without a box is found at the end: as `lower` it is never drawn over, as `upper` it counts
    // as above any box.
    return std::ranges::find(boxes, upper, &Placed::object) > std::ranges::find(boxes, lower, &Placed::object);
}

/// The control that takes a press at that pixel, unless it is only the list that would scroll.
Object clickedAt(Vec2 pixel) {
    const Object control = controlAt(pixel);
    return control && control.tryGet<ScrollList>() == nullptr ? control : Object{};
}

std::optional<std::string> obstacleToClick(Object object, Vec2 pixel) {
    const Object control = clickedAt(pixel);
    if (!control || !(control.isWithin(object) || object.isWithin(control))) {
        const Object top = topmostAt(pixel);
        // A pointer area is not a Control but can take the click as well, so an object on or under
        // one is not refused.
        const bool watched = top && top.tryGetAbove<PointerArea>() != nullptr;
        return watched ? std::nullopt : std::optional<std::string>("it is no button and belongs to none");
    }
    // A control has to receive its own click. A mere label or picture may leave it to the button
    // around it or inside it.
    if (control != object && object.tryGet<Control>() != nullptr)
        return fmt::format("the click would go to {}", exactPath(control));
    if (!control.get<Control>().interactable())
        return "it is disabled";
    return std::nullopt;
}

} // namespace

Vec2 aimAt(Object object) {
    return visibleArea(object).centre();
}

std::optional<std::string> obstacleTo(Object object, Intent intent) {
    if (!object.active())
        return "it is hidden";
    if (!screenArea(object))
        return "it is not a widget; things on the map are tapped";

    // Must come before the measuring, which would otherwise describe the place before the
    // scrolling. It lives until the function returns, so the click is judged in the scrolled
    // position too.
    const Peek peek(object);
    const Rect area = *screenArea(object);
    if (area.empty())
        return "it has no size";
    if (visibleArea(object).empty())
        return fmt::format("it is off the screen or clipped away, at ({:.0f}, {:.0f})", area.x, area.y);

    const Vec2 pixel = aimAt(object);
    const Object top = topmostAt(pixel);
    if (top && !top.isWithin(object) && !object.isWithin(top) && isDrawnOver(top, object))
        return fmt::format("it is covered by {}", exactPath(top));
    return intent == Intent::click ? obstacleToClick(object, pixel) : std::nullopt;
}

std::vector<Sighting> clickableControls() {
    // Gathered before the first check, since a check may scroll lists and so move the boxes being
    // walked.
    std::vector<Object> controls;
    for (const Placed& placed : placedBoxes())
        if (const auto* control = placed.object.tryGet<Control>(); control != nullptr && control->catchesPointer())
            controls.push_back(placed.object);

    std::vector<Sighting> clickable;
    // The two checks differ: whatCovers judges the lists as they stand, obstacleTo after scrolling
    // the control into view.
    for (const Object control : controls)
        if (!control.doomed() && !whatCovers(control) && !obstacleTo(control, Intent::click))
            clickable.push_back({control, textOf(control)});
    return clickable;
}

} // namespace play
