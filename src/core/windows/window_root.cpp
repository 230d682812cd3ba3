#include "core/services/input_mode.h"
#include "core/services/platform_tool.h"
#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/world/camera.h"

namespace windowFatherNodeClass {
namespace {

/// Windows are drawn for a wide phone, and shrink on anything else.
float windowScale() {
    if (!platformTool::isMobile())
        return 0.75f;
    const engine::Vec2 screen = engine::screen::size();
    const float ratio = screen.x / screen.y;
    if (ratio > 1.7f)
        return 1;
    if (ratio > 1.6f)
        return 0.9f;
    return ratio > 1.4f ? 0.8f : 0.7f;
}

/// The parent of all windows, which keeps their back stack. While it is shown the map takes no input; with no window
/// left it hides itself.
class Root : public windowManagerClass::Stack {
    void onOpen() override {
        cameraControl::resetMousePosLast();
        if (engine::Camera* camera = engine::Camera::main())
            camera->setVelocity({});
        session().map.touchMode = TouchMode::window;
        object().setScale(windowScale());
        windowManagerClass::noScalePanel(object());
    }

    void onClose() override {
        session().map.IsYuanzhu = false;
        session().map.IsCheckCityInfo = false;
        session().map.IsShanghaoView = false;
        session().map.oldWindow = {};
        cameraControl::resetMousePosLast();
        cameraControl::delayRestoreTouchmode();
    }

    void onFrame() override {
        if (isAnyWindowOpen())
            return;
        engine::logInfo("没有激活窗口，关闭WindowFatherNode");
        object().hide();
    }
};

const engine::Registration<Root> registration{"windowFatherNodeClass"};

} // namespace
} // namespace windowFatherNodeClass

namespace helpButtonClass {
namespace {

/// The kit gives a window its help button only together with the panel that it opens.
void openHelpWindow(engine::Object button) {
    windowManagerClass::onlyOpenNewWindow(button.parent().parent()["helpWindow"]);
}

const engine::GlobalHandlers handlers{{"helpButtonClass::openHelpWindow", openHelpWindow}};

} // namespace
} // namespace helpButtonClass
