#include "hud/hud_root.h"

#include "core/services/platform_tool.h"
#include "core/state/settings.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include "engine/ui/box.h"
#include "hud/hud.h"
#include <memory>
#include <vector>

using CoverClass::sysData;

namespace PCUIClass {

engine::Object ThisObj() {
    return engine::findInScene("UICanvas/UIFatherNode/PCUI");
}

float placement(float chosen, bool hasBeenSet) {
    // A phone keeps clear of its rounded corners until the player says otherwise.
    constexpr float DefaultValue = 20;
    return platformTool::isMobile() && !hasBeenSet ? DefaultValue : chosen;
}

namespace {

/// Hides parts of the HUD while the object that it is put on is active.
class Cover : public engine::Attachment {
public:
    explicit Cover(std::vector<engine::Object> parts) : parts(std::move(parts)) {}

    std::unique_ptr<engine::Attachment> copy() const override { return std::make_unique<Cover>(*this); }

private:
    void onOpen() override { show(false); }
    void onClose() override { show(true); }

    void show(bool shown) const {
        for (const engine::Object part : parts)
            part.setShown(shown);
    }

    std::vector<engine::Object> parts;
};

class Root : public engine::Component {
    void onCreate() override {
        SyncUIScale();
        // The menu and the speed controls give way to windows; the messages to the dialogue's box, which would leave
        // their frame showing around its corner.
        const engine::Object windows = object().parent().parent()["windowFatherNode"];
        windows.add<Cover>(std::vector{find("menuFatherNode"), find("control")});
        windows["peopleWindow"].add<Cover>(std::vector{find("sideWindow")});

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
    ThisObj().get<engine::Box>().editLayout().margin = {inset, inset, inset, inset};
    // These two are placed on the screen, not in the frame that has just moved.
    SyncRenwuOffset();
    SyncMenuOffset();
}

void SyncRenwuOffset() {
    const engine::Object guide = ThisObj()["RenwuZhiyin"];
    engine::Vec3 position = guide.position();
    position.x = placement(sysData.RenwuOffset, sysData.HaveSetRenwuOffset);
    guide.setPosition(position);
}

void SyncMenuOffset() {
    const engine::Object menu = ThisObj()["menuFatherNode"];
    engine::Vec3 position = menu.position();
    position.y = placement(sysData.MenuOffset, sysData.HaveSetMenuOffset);
    menu.setPosition(position);
}

} // namespace PCUIClass
