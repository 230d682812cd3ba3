// Before the player could only found a firm, they could also join the firm of a province. Its terms were never charged.

#include "core/rules/city_data.h"
#include "core/rules/world_tables.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "firm/rules/firm_data.h"

#include <fmt/format.h>

using backButtonClass::dismissWindow;
using firmTool::withFirmSuffix;
using LanguageData::blankTrans;
using windowManagerClass::onlyOpenNewWindow;

namespace {

// Takes the untranslated province name and translates it before the suffix is added, so callers
// must not pass a name that is already translated.
std::string provincialFirm(std::string_view province) {
    return withFirmSuffix(trans(province));
}

// The city window is both shown and put back on the window list, so that the back button knows of
// it again.
void returnToCity(engine::Object window) {
    dismissWindow(window);
    windowManagerClass::FindWindowByName(windowName::cityWindow).show();
    backButtonClass::AddWindowList(windowManagerClass::FindWindowByName(windowName::cityWindow));
}

} // namespace

namespace firmWindowClass {
namespace {

/// The choice between joining and founding.
class Window : public engine::Component {
public:
    void backWindow() { returnToCity(object()); }
    // The joining window is looked up beneath this one, whereas the founding window is opened by
    // its name. `joinButton` relies on that nesting when it dismisses its parent.
    void openJoinFirmWindow() { onlyOpenNewWindow(find("joinFirmWindow")); }
    void openCreateFirmWindow() { onlyOpenNewWindow("createFirmWindow"); }
};

const engine::Registration<Window> registration{"firmWindowClass",
                                                {{"backWindow", &Window::backWindow},
                                                 {"openJoinFirmWindow", &Window::openJoinFirmWindow},
                                                 {"openCreateFirmWindow", &Window::openCreateFirmWindow}}};

} // namespace
} // namespace firmWindowClass

namespace joinFirmWindowClass {
namespace {

// Counted from the day of leaving, whichever firm the player left and whichever they want to join.
constexpr int daysBeforeRejoining = 90;

/// The terms of the firm of the city's province.
class Window : public engine::Component {
public:
    void joinButton() {
        // With today at day 1000 and the last departure at day 950, the wait is 90 - 50 = 40 days.
        // On the ninetieth day it reaches 0 and joining goes through.
        if (const int wait = daysBeforeRejoining - (game().date - game().quitFirmDate); wait > 0)
            return showAlert(fmt::format("{0}{1}{2}", trans("还有"), wait, trans("天才能加入商号")));
        // The stored value is the plain province name, not the translated firm name. `citiesOf`
        // compares it with the province of each city, so a translated name would find none.
        game().firm = firmName;
        dismissWindow(object());
        // The choice between joining and founding is settled now, so the parent window goes too
        // before the joined firm's window opens.
        dismissWindow(object().parent());
        onlyOpenNewWindow("otherFirmWindow");
        showAlert(trans("成功加入") + blankTrans() + provincialFirm(firmName));
    }

private:
    void onOpen() override {
        firmName = GetCityData::FuString(session().map.currentCityName);
        setText(find("headText"), trans("加入商号") + "  " + provincialFirm(firmName));
        setText(
            find("subText"),
            trans(
                "1、加入该商号后，无需经商许可，即可以在属于<b>{Province}</b>的所有城市购买商品。\n\n2、加入商号无需支付任何费用，但是每次出售货物，需缴纳获得银两的<b>10%</b>作为商号会费。\n\n3、不能同时加入不同的商号。",
                {{"Province", trans(firmName)}}));
    }

    // Filled by `onOpen` from the current city and read by `joinButton`, so the terms shown and
    // the firm joined are the same.
    std::string firmName;
};

const engine::Registration<Window> registration{"joinFirmWindowClass", {{"joinButton", &Window::joinButton}}};

} // namespace
} // namespace joinFirmWindowClass

namespace otherFirmWindowClass {
namespace {

// Goes through the whole city table and follows each match with a space, the last one included. A
// province without cities gives an empty text.
std::string citiesOf(std::string_view province) {
    std::string names;
    for (const CityStaticRecord& place : staticData::cityDataStatic)
        if (place.belong == province)
            names += trans(place.cityName) + " ";
    return names;
}

/// The firm that the player has joined, and the way out of it.
class Window : public engine::Component {
public:
    void quitButton() { onlyOpenNewWindow(find("comfirmWindow")); }

    void comfirmButton() {
        // Takes the name out while clearing the membership, because the closing message still
        // needs it.
        const std::string firmName = std::exchange(game().firm, {});
        // The record belongs to the firm just left; without the reset its sum would appear under
        // the next one.
        game().yongjinRecord = 0;
        // Starts the waiting time that `joinButton` checks.
        game().quitFirmDate = game().date;
        // Two steps back are needed, as the confirmation was opened on top of this window: one for
        // the confirmation and one for the window itself.
        backButtonClass::backButtonStatic(false);
        backButtonClass::backButtonStatic();
        showAlert(trans("成功退出") + blankTrans() + provincialFirm(firmName));
    }

    void backButton() { returnToCity(object()); }

private:
    void onOpen() override {
        setText(find("headText"), trans("所属商号") + "  " + provincialFirm(game().firm));
        setText(find("cityText"), citiesOf(game().firm));
        setText(find("yongjinText"), trans("<b>已上交佣金</b>  {0}两", {{"0", game().yongjinRecord}}));
    }
};

const engine::Registration<Window> registration{"otherFirmWindowClass",
                                                {{"quitButton", &Window::quitButton},
                                                 {"comfirmButton", &Window::comfirmButton},
                                                 {"backButton", &Window::backButton}}};

} // namespace
} // namespace otherFirmWindowClass
