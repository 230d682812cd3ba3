/*
 * Switches toggles and keeps a group to one that is on. Clicks and setters meet in change, which
 * stores and shows the state, turns the group's others off, then announces.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

void collectToggles(const Node& node, std::vector<Toggle*>& found) {
    for (Node* child : node.children) {
        // A nested group keeps its toggles to itself, so the outer group does not switch them.
        if (Object(child).tryGet<ToggleGroup>())
            continue;
        if (Toggle* toggle = Object(child).tryGet<Toggle>())
            found.push_back(toggle);
        collectToggles(*child, found);
    }
}

} // namespace

void Toggle::onClick() {
    const ToggleGroup* group = object().tryGetAbove<ToggleGroup>();
    // Unless the group allows none, clicking the toggle that is on does nothing; setOn(false)
    // still works.
    if (!on_ || !group || group->allowsNone())
        setOn(!on_);
}

void Toggle::change(bool on, bool announce) {
    if (on == on_)
        return;
    on_ = on;
    showState();
    // The others are passed false, so they skip this branch and the recursion ends there.
    if (const ToggleGroup* group = object().tryGetAbove<ToggleGroup>(); group && on)
        for (Toggle* other : group->members())
            if (other != this)
                other->change(false, announce);
    if (announce)
        changed.fire(object(), on);
}

void Toggle::showState() const {
    const Object mark = object().tryFind("Mark");
    if (Image* image = (mark ? mark : object()).tryGet<Image>())
        image->setSprite(on_ ? onSprite_ : offSprite_);
}

std::vector<Toggle*> ToggleGroup::members() const {
    std::vector<Toggle*> found;
    collectToggles(object().node(), found);
    return found;
}

} // namespace engine
