/*
 * Handlers bound by name change the pause, speed and border settings, and a component repaints the
 * control bar to match. No handler here addresses the component: both sides meet in the shared
 * game and session state, which the component compares each frame with what it last painted. A
 * change made elsewhere, such as to player following, therefore reaches the buttons the same way.
 */
#include "core/rules/run_state.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "hud/hud.h"

namespace controlButtonClass {
namespace {

enum class Speed { stopped, normal, high };

// Pause outranks `gameSpeed`, so a paused game reads as stopped at whatever speed is set. Any
// unpaused speed other than `normalSpeed` counts as high.
Speed currentSpeed() {
    if (game().gamePause)
        return Speed::stopped;
    return game().gameSpeed == staticData::normalSpeed ? Speed::normal : Speed::high;
}

void pauseButtonFunc() {
    pauseButtonFuncStatic();
}

/// Stopped, normal, high, and stopped again.
void switchSpeedPCUI() {
    // Read once, before a handler can change it. From a stop the next step is normal, even if the
    // game ran at high before.
    const Speed speed = currentSpeed();
    speed == Speed::stopped ? speed1ButtonFunc() : speed == Speed::normal ? speed2ButtonFunc() : pauseButtonFunc();
}

/// Lights the control of the speed in force, and the switches for borders and following.
class Controls : public engine::Component {
    void onOpen() override { initAllToolButton(); }

    void onFrame() override {
        if (lit != toLight())
            initAllToolButton();
    }

    void initAllToolButton() {
        // Without this record `onFrame` would see a difference, and repaint, on every frame.
        lit = toLight();
        light("follow", "follow", session().map.followPlayer);
        changeButtonImg();
        setBoarderButtonSelect(game().showBoarder);
    }

    void changeButtonImg() const {
        const Speed speed = currentSpeed();
        changeButtonImgStatic(speed == Speed::stopped, speed == Speed::normal, speed == Speed::high);
    }

    void changeButtonImgStatic(bool pause, bool speed1, bool speed2) const {
        light("PauseButton", "pause", pause);
        light("NormalSpeed", "normalSpeed", speed1);
        light("HighSpeed", "highSpeed", speed2);
    }

    void setBoarderButtonSelect(bool selected) const { light("border", "border", selected); }

    // The selected picture differs by a suffix: "pause" gives "PCUI/control/pauseSelect" when lit
    // and "PCUI/control/pause" when not.
    void light(std::string_view button, const std::string& picture, bool selected) const {
        setImage(find(button),
                 ReturnResource::returnImage_Icon("PCUI/control/" + picture + (selected ? "Select" : "")));
    }

    // Whatever the buttons depict must be part of this tuple, or a change to it goes unnoticed.
    static std::tuple<Speed, bool, bool> toLight() {
        return {currentSpeed(), game().showBoarder, session().map.followPlayer};
    }

    std::tuple<Speed, bool, bool> lit;
};

const engine::Registration<Controls> registration{"controlButtonClass",
                                                  {{"pauseButtonFunc", pauseButtonFunc},
                                                   {"PauseButton_2_0", pauseButtonFunc},
                                                   {"NormalSpeedButton_2_0", speed1ButtonFunc},
                                                   {"HighSpeedButton_2_0", speed2ButtonFunc},
                                                   {"switchShowBoard", switchShowBoard}}};
const engine::GlobalHandlers handlers{{"controlButtonClass::switchSpeedPCUI", switchSpeedPCUI}};

} // namespace

void switchShowBoard() {
    // Flipped first, because `showBorders` reads the flag.
    game().showBoarder = !game().showBoarder;
    showBorders();
    lockTouchMode();
}

void showBorders() {
    // With no map in the scene nothing is drawn, but the flag keeps the choice for a later call.
    if (const engine::Object map = engine::findInScene("bigMap"))
        map["boarderFatherNode"].setShown(game().showBoarder);
}

} // namespace controlButtonClass
