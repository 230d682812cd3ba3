#include "core/services/pointers.h"

#include "engine/scene/scene.h"

using engine::Object;

namespace toolClass {
namespace {

std::string_view fingerTemplate(Pointing direction, bool worldPos) {
    if (direction == Pointing::up)
        return worldPos ? "Prefeb/base/fingerCity" : "Prefeb/base/finger";
    return direction == Pointing::right ? "Prefeb/base/fingerRight" : "Prefeb/base/fingerDown";
}

} // namespace

void addFinger(Object fatherNode, bool worldPos, Pointing direction) {
    const Object holder = worldPos && direction == Pointing::up ? fatherNode["Canvas"] : fatherNode;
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
