#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/platform/platform.h"

#include <fmt/format.h>

using engine::Object;

namespace developSettingWindowClass {
namespace {

/// A word from the makers, and the details to quote in a report of a fault.
class Window : public engine::Component {
public:
    void copyText(Object button) {
        engine::setClipboardText(getText(button.parent()["value"]));
        showAlert("复制成功");
    }

private:
    void onCreate() override {
        const Object block = CoverClass::sysData.language == "CN" ? CNSocial : ENSocial;
        for (const Object each : {CNSocial, ENSocial})
            each.setShown(each == block);
        // The game's name as the player's language writes it: the traditional block is the English one.
        setText(block["version/value"], fmt::format("{} {}", trans("瀚岚商尊"), QUELLMARK_VERSION));
        setText(block["folder/value"], engine::dataFolder().string());
    }

    Object CNSocial = ref("CNSocial");
    Object ENSocial = ref("ENSocial");
};

const engine::Registration<Window> registration{"developSettingWindowClass", {{"copyText", &Window::copyText}}};

} // namespace
} // namespace developSettingWindowClass
