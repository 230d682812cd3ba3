/*
 * Opens the windows behind the entries of the menu bar, through functions that the bar's buttons
 * and the keyboard shortcuts both call. Most entries go straight to the window manager; some first
 * set session state or check that the entry is unlocked. The registration at the end ties these
 * functions, and the hover effects of the buttons, to the names under which the scene's objects
 * call them.
 */
#include "hud/menu_bar.h"

#include "core/services/platform_tool.h"
#include "core/services/sound.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "market/windows/cargo_window.h"
#include "people/rules/crew.h"
#include "people/windows/picker.h"
#include "tasks/windows/accepted_window.h"

namespace menuFatherNodeClass {

using windowManagerClass::onlyOpenNewWindow;

void openTeamWindow() {
    // Set before the window opens, so that code run by the opening already finds it.
    session().people.fromMenu = true;
    onlyOpenNewWindow(windowName::teamWindow);
}

void openGoodMenuWindow() {
    goodMenuWindowClass::openGoodMenuWindow();
}

void OpenDaojuWindow() {
    onlyOpenNewWindow(windowName::XingnangWindow);
}

void openFamilyIndexWindow() {
    onlyOpenNewWindow("familyIndexWindow");
}

// Both flags are written, since a view flag left over from an earlier use would otherwise carry
// into this one.
void openCityListWindow() {
    session().map.IsCheckCityInfo = true;
    session().map.IsShanghaoView = false;
    onlyOpenNewWindow(windowName::emptyWindow);
}

void staffMenu() {
    choosePeopleWindowClass::open({.choosePeopleType = choosePeopleTypeEnum::none});
}

// Without a firm the player gets only the notice, and no window opens. The check sits here, so the
// button and the hotkey obey it alike.
void openShanghaoWindow() {
    if (game().firm.empty())
        return showAlert("成立商号后解锁");
    onlyOpenNewWindow(windowName::shanghaoPageWindow);
}

void openRenwuWindow() {
    renwuWindowClass::open({});
}

void openZhangbenWindow() {
    onlyOpenNewWindow("zhangbenWindow");
}

void openTujianWindow() {
    onlyOpenNewWindow("tujianWindow");
}

void openSettingWindow() {
    onlyOpenNewWindow(windowName::settingWindow);
}

void openAchieveWindow() {
    onlyOpenNewWindow(windowName::achieveWindow);
}

namespace {

constexpr float hoverSeconds = 0.2f;

// Grows a button to 1.25 times its size. This and originScale() test the platform in the same way,
// so on a phone neither touches the scale.
void bigScale(engine::Object obj) {
    if (platformTool::isMobile())
        return;
    ClickEffectManagerClass::paopaoClickEffect();
    engine::scaleTo(obj, 1.25f, hoverSeconds);
}

void originScale(engine::Object obj) {
    if (!platformTool::isMobile())
        engine::scaleTo(obj, 1, hoverSeconds);
}

class Bar : public engine::Component {
    /// The button that opened a window was hidden while it was large.
    void onOpen() override {
        for (const engine::Object button : find("menuGroup").children()) {
            // A tween still running would go on writing its own scale over the reset, so it is
            // stopped first.
            engine::killTweens(button);
            button.setScale(1);
        }
    }
};

// The strings are the names used for lookup, so renaming a function must leave its string as it
// is. The two hover handlers receive the object they act on; the others take nothing.
const engine::Registration<Bar> registration{"menuFatherNodeClass",
                                             {{"openTeamWindow", openTeamWindow},
                                              {"openGoodMenuWindow", openGoodMenuWindow},
                                              {"OpenDaojuWindow", OpenDaojuWindow},
                                              {"openFamilyIndexWindow", openFamilyIndexWindow},
                                              {"openCityListWindow", openCityListWindow},
                                              {"staffMenu", staffMenu},
                                              {"openShanghaoWindow", openShanghaoWindow},
                                              {"openRenwuWindow", openRenwuWindow},
                                              {"openZhangbenWindow", openZhangbenWindow},
                                              {"openTujianWindow", openTujianWindow},
                                              {"openSettingWindow", openSettingWindow},
                                              {"openAchieveWindow", openAchieveWindow},
                                              {"bigScale", bigScale},
                                              {"originScale", originScale}}};

} // namespace
} // namespace menuFatherNodeClass
