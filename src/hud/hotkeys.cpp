#include "core/rules/run_state.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "hud/hud.h"
#include "hud/menu_bar.h"
#include "travel/map/camera.h"

namespace hud {
namespace {

using namespace controlButtonClass;
using namespace menuFatherNodeClass;
using engine::input::Key;

void speedUp() {
    if (game().gamePause)
        speed1ButtonFunc();
    else if (game().gameSpeed < session().run.highSpeed)
        speed2ButtonFunc();
}

void slowDown() {
    if (game().gameSpeed == session().run.highSpeed)
        speed1ButtonFunc();
    else if (game().gameSpeed == staticData::normalSpeed)
        pauseButtonFuncStatic();
}

struct Hotkey {
    Key key;
    Key twin;
    void (*action)(); ///< None for the space bar and the system menu, which the component answers itself.
};

constexpr Hotkey hotkeys[]{
    {Key::plus, Key::keypadPlus, speedUp},
    {Key::minus, Key::keypadMinus, slowDown},
    {Key::space, Key::space, nullptr},
    {Key::digit1, Key::keypad1, openTeamWindow},
    {Key::digit2, Key::keypad2, openGoodMenuWindow},
    {Key::digit3, Key::keypad3, OpenDaojuWindow},
    {Key::digit4, Key::keypad4, openFamilyIndexWindow},
    {Key::digit5, Key::keypad5, openCityListWindow},
    {Key::digit6, Key::keypad6, staffMenu},
    {Key::digit7, Key::keypad7, openShanghaoWindow},
    {Key::digit8, Key::keypad8, openRenwuWindow},
    {Key::digit9, Key::keypad9, openZhangbenWindow},
    {Key::b, Key::b, switchShowBoard},
    {Key::r, Key::r, openTujianWindow},
    {Key::f, Key::f, cameraControl::followPlayerFunc},
    {Key::l, Key::l, cameraControl::findPlayer},
    {Key::escape, Key::escape, nullptr},
};

bool onBareMap() {
    return session().map.touchMode == TouchMode::map && !windowManagerClass::windowFatherNode().active();
}

/// The keyboard's shortcuts: one a frame, on release, and only on the bare map.
class Hotkeys : public engine::Component {
    void onFrame() override {
        if (!onBareMap())
            return;
        for (const Hotkey& hotkey : hotkeys)
            if (engine::input::wasReleased(hotkey.key) || engine::input::wasReleased(hotkey.twin))
                return hotkey.action ? hotkey.action() : hotkey.key == Key::space ? togglePause() : openSystemMenu();
    }

    /// The system menu holds the days still, so it opens at the start of the next step, before the days go on, as it
    /// does at a click on its button. By now they may have gone on in this step, and what they brought the player is
    /// shown at its end: then the key does nothing, as over any window.
    void openSystemMenu() const {
        engine::callNextStep([hotkeys = object()] {
            if (hotkeys && onBareMap())
                openSettingWindow();
        });
    }

    void togglePause() {
        if (game().gamePause)
            return oldSpeed == staticData::normalSpeed ? speed1ButtonFunc() : speed2ButtonFunc();
        oldSpeed = game().gameSpeed;
        pauseButtonFuncStatic();
    }

    /// The speed at which the space bar stopped the game.
    float oldSpeed = staticData::normalSpeed;
};

const engine::Registration<Hotkeys> registration{"hotkeys"};

} // namespace
} // namespace hud
