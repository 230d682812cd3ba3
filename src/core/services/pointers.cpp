/*
 * Puts a pointing finger on a scene object or removes it, defines a back-and-forth motion
 * component, and finds the menu buttons by path. The fixed child name finger links adding and
 * removing.
 */
#include "core/services/pointers.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

using engine::Object;

namespace toolClass {
namespace {

/// Moves its object back and forth by the parameters "x" and "y".
class Nudging : public engine::Component {
    void onCreate() override {
        const auto length = [this](const char* axis) {
            // An empty parameter counts as 0; text that does not start with a number makes
            // std::stof throw.
            return parameter(axis).empty() ? 0 : std::stof(parameter(axis));
        };
        // The target is an offset from the position at creation: from (50, 20) with x at 10 and y
        // empty, the object swings to (60, 20) in half a second and back.
        engine::moveLocalTo(object(), object().localPosition() + engine::Vec3{length("x"), length("y")}, 0.5f)
            .ease(engine::Ease::inOutSine)
            .yoyo();
    }
};

const engine::Registration<Nudging> registration{"nudging"};

std::string_view fingerTemplate(Pointing direction, bool worldPos) {
    if (direction == Pointing::up)
        return worldPos ? "Prefeb/base/fingerCity" : "Prefeb/base/finger";
    // Every direction other than up and right gets the downward finger, and worldPos matters only
    // for up.
    return direction == Pointing::right ? "Prefeb/base/fingerRight" : "Prefeb/base/fingerDown";
}

} // namespace

void addFinger(Object fatherNode, bool worldPos, Pointing direction) {
    const Object holder = worldPos && direction == Pointing::up ? fatherNode["Canvas"] : fatherNode;
    // A holder that already has a finger keeps it, so repeated calls do not stack fingers, nor do
    // they change its direction.
    if (!holder.tryFind("finger"))
        engine::objectTemplate(fingerTemplate(direction, worldPos)).instantiate(holder).setName("finger");
}

void destoryFinger(Object fatherNode, bool worldPos) {
    fatherNode.tryFind(worldPos ? "Canvas/finger" : "finger").destroy();
}

void destoryMoveButton(Object fatherNode) {
    fatherNode.tryFind("Canvas/MoveButton").destroy();
}

} // namespace toolClass

namespace menuFatherNodeClass {
namespace {

Object menuButton(const std::string& name) {
    return engine::findInScene("UICanvas/UIFatherNode/PCUI/menuFatherNode/menuGroup/" + name);
}

} // namespace

Object returnGoodMenu() {
    return menuButton("goodButton");
}
Object returnRenwuMenu() {
    return menuButton("renwuButton");
}
Object returnFamilyMenu() {
    return menuButton("familyButton");
}
Object returnTeamMenu() {
    return menuButton("teamButton");
}
Object returnStaffMenu() {
    return menuButton("staffButton");
}

} // namespace menuFatherNodeClass
