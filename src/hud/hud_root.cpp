#include "hud/hud_root.h"

#include "core/services/platform_tool.h"
#include "core/state/settings.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "hud/hud.h"

using CoverClass::sysData;

namespace PCUIClass {

float placement(float chosen, bool hasBeenSet) {
    // A phone keeps clear of its rounded corners until the player says otherwise.
    constexpr float DefaultValue = 20;
    return platformTool::isMobile() && !hasBeenSet ? DefaultValue : chosen;
}

namespace {

class Root : public engine::Component {
    void onCreate() override {
        ThisObj = object();
        SyncUIScale();

        const bool phone = platformTool::isMobile();
        find("headerLeft").setShown(!phone);
        object().parent()["headerBottom"].setShown(phone);
        if (phone)
            for (const char* enlarged : {"headerRight", "date"})
                find(enlarged).setScale(1.2f);
    }
};

const engine::Registration<Root> registration{"PCUIClass"};

} // namespace

void SyncUIScale() {
    const float inset = placement(sysData.UIScale, sysData.HaveSetUIScale);
    ThisObj.get<engine::Box>().editLayout().margin = {inset, inset, inset, inset};
    // These two are placed on the screen, not in the frame that has just moved.
    SyncRenwuOffset();
    SyncMenuOffset();
}

void SyncRenwuOffset() {
    const engine::Object guide = ThisObj["RenwuZhiyin"];
    engine::Vec3 position = guide.position();
    position.x = placement(sysData.RenwuOffset, sysData.HaveSetRenwuOffset);
    guide.setPosition(position);
}

void SyncMenuOffset() {
    const engine::Object menu = ThisObj["menuFatherNode"];
    engine::Vec3 position = menu.position();
    position.y = placement(sysData.MenuOffset, sysData.HaveSetMenuOffset);
    menu.setPosition(position);
}

} // namespace PCUIClass

void hud::cover(bool covered) {
    if (const engine::Object root = PCUIClass::ThisObj) {
        root["menuFatherNode"].setShown(!covered);
        root["control"].setShown(!covered);
    }
}

void hud::coverFoot(bool covered) {
    if (const engine::Object root = PCUIClass::ThisObj)
        root["sideWindow"].setShown(!covered);
}
