/*
 * Works out what can be read on the screen and on the map, and turns objects into their text.
 * whatCovers is the base: textsInSight drops what it reports as covered, and textOf falls back on
 * textsInSight for things that have no area on the screen. Nothing is stored here, so an answer
 * describes only the moment of the call.
 */
#include "player/sight.h"

#include "engine/text/markup.h"
#include "engine/ui/box.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/placed.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/world_label.h"

#include <algorithm>
#include <ranges>

namespace play {

using namespace engine;

namespace {

/// The topmost box at that pixel that blocks and is drawn after `object`, which need not be a box.
Object blockerOver(Object object, Vec2 pixel) {
    // Goes from front to back and stops at the object, since what is drawn before it cannot hide
    // it. An object without a box never causes that stop, so a blocking box at the pixel counts
    // wherever it lies in the order, unless it belongs to the object.
    for (const Placed& placed : placedBoxes() | std::views::reverse) {
        if (placed.object == object)
            break;
        if (placed.box->look().blocks && placed.contains(pixel) && !placed.object.isWithin(object))
            return placed.object;
    }
    return {};
}

void addMapLabels(std::vector<Sighting>& seen) {
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    for (const auto& [serial, drawable] : Drawable::active()) {
        const auto* label = dynamic_cast<const WorldLabel*>(drawable);
        if (label == nullptr || label->text().empty() || label->look().color.a <= 0)
            continue;
        // The centre decides: a label cut by the edge of the view counts for as long as its centre
        // is inside.
        if (camera->view().visible().contains(label->bounds().centre()) && !whatCovers(label->object()))
            seen.push_back({label->object(), stripMarkup(label->text())});
    }
}

/// Leaves out a window's fade as it opens, or an audit right after the opening would find nothing to object to.
bool isTransparent(Object text) {
    // One enclosing box at zero opacity is enough, whatever the alpha of the text itself; a faint
    // one, at 0.01 say, still counts as readable.
    for (Object at = text; at; at = at.layoutParent())
        if (const auto* box = at.tryGet<Box>(); box != nullptr && box->opacity() <= 0)
            return true;
    return text.get<Text>().color().a <= 0;
}

std::string asRead(const Text& text) {
    return text.look().format.markup ? stripMarkup(text.text()) : text.text();
}

} // namespace

Object whatCovers(Object object) {
    // Without a screen area the object is taken to stand on the map, and its world position is
    // projected to the pixel to test. With no main camera there is no such pixel, and nothing
    // covers it.
    if (!screenArea(object)) {
        const Camera* camera = Camera::main();
        return camera != nullptr ? blockerOver(object, camera->worldToScreen(object.position().xy())) : Object{};
    }
    // A row that is scrolled away is covered if its list is.
    for (Object at = object; at; at = at.layoutParent())
        if (const Rect area = visibleArea(at); !area.empty())
            return blockerOver(object, area.centre());
    // Neither the object nor anything around it has a visible part, so no pixel is left to test
    // and it counts as uncovered.
    return {};
}

std::vector<Sighting> textsInSight() {
    std::vector<Sighting> seen;
    addMapLabels(seen);
    for (const TextOnScreen& text : textsOnScreen())
        if (!isTransparent(text.object) && !text.object.doomed() && !whatCovers(text.object))
            seen.push_back({text.object, asRead(text.object.get<Text>())});
    return seen;
}

std::string textOf(Object object) {
    // The content of a field is returned as it is, without the stripping of tags that labels go
    // through.
    if (const auto* field = object.tryGet<InputField>())
        return field->text();
    if (const auto* text = object.tryGet<Text>())
        return asRead(*text);
    if (const auto* label = object.tryGet<WorldLabel>())
        return stripMarkup(label->text());

    // Covering and transparency are not asked about here, so a button behind a window keeps its
    // caption. Labels \"Buy\" and \"10\" inside one object give \"Buy 10\".
    std::string joined;
    for (const TextOnScreen& text : textsOnScreen())
        if (text.object.isWithin(object) && !text.object.doomed())
            joined += (joined.empty() ? "" : " ") + asRead(text.object.get<Text>());
    // An object on the map has its labels in the world rather than among the texts of the
    // interface. These are found only while in sight, so out of view the result is empty.
    if (joined.empty() && !screenArea(object))
        for (const Sighting& label : textsInSight())
            if (label.object.isWithin(object))
                joined += (joined.empty() ? "" : " ") + label.text;
    return joined;
}

} // namespace play
