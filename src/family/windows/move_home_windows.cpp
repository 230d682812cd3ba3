/*
 * Lets the player tap a new home city on the map, then names the price and makes the move. The map
 * window lights the cities and, after a short pause, switches session().map.touchMode to pickHome;
 * clickCity then hides it and opens the question with the city's name in its args. Confirming
 * checks the money, moves the home and closes the windows.
 */
#include "family/windows/move_home_windows.h"

#include "core/rules/city_data.h"
#include "core/rules/world_tables.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/platform/input.h"
#include "family/rules/mansion.h"
#include "travel/map/camera.h"
#include "travel/map/overlay.h"

namespace comfirmMoveWindowClass {
namespace {

/// What the question is opened for.
struct MoveArgs {
    // Held as an owned string because clickCity receives only a view, whose text may be gone by
    // the time the player answers.
    std::string chooseCityName; ///< The city tapped on the map.
};

/// Names the price of moving to the picked city.
class Window : public engine::Component {
public:
    MoveArgs args;

    void OKButton() {
        // The price is worked out again by the same moveCost call that filled the label, and
        // nothing is moved if the player cannot pay it.
        if (refusedForLackOfMoney(static_cast<float>(moveCost(args.chooseCityName))))
            return;
        moveHome(args.chooseCityName);
        closeButtonClass::closeButtonFuncStatic();
        showAlert("宅邸搬迁成功！");
    }

private:
    void onOpen() override {
        const std::string& chooseCityName = args.chooseCityName;
        const std::string rank = GetCityData::RankByName(chooseCityName);
        setImage(find("cover"), ReturnResource::returnImage("city/cover/" + rank));
        setTextTrans(find("location/Text"), chooseCityName);
        setTextTrans(find("rank/value"), rank);
        setText(find("money/value"),
                toolClass::returnShortMoney(moveCost(chooseCityName)) + LanguageData::blankTrans() + trans("两"));
    }
};

const engine::Registration<Window> registration{"comfirmMoveWindowClass", {{"OKButton", &Window::OKButton}}};

} // namespace
} // namespace comfirmMoveWindowClass

namespace moveHouseWindowClass {
namespace {

/// Darkens the map and lights every city, for the player to tap one.
class Window : public engine::Component {
    void onOpen() override {
        session().map.IsCheckCityInfo = false;
        emptyWindowClass::prepareCopies();
        for (const CityStaticRecord& city : staticData::cityDataStatic)
            emptyWindowClass::addCityCopy(city.cityName).setTag("city");
        run(awaitTaps());
    }

    /// The click that opened the window is no tap on the map.
    static engine::Routine awaitTaps() {
        session().map.touchMode = TouchMode::window;
        co_await engine::seconds(cameraControl::restTime);
        // A message on screen holds the picking back frame by frame, so the tap that dismisses it
        // does not also choose a city.
        while (isMessageShowing())
            co_await engine::nextFrame();
        session().map.touchMode = TouchMode::pickHome;
    }

    void onFrame() override {
        // Keys take precedence. Without them the camera is stopped only while the left button is
        // up, so a drag in progress is left alone.
        if (engine::input::movementAxes() != engine::Vec2{})
            cameraControl::panWithKeys();
        else if (!engine::input::isHeld(engine::input::MouseButton::left))
            cameraControl::stopPanning();
    }

    void onClose() override {
        emptyWindowClass::removeCopies();
        // Only this window's own mode is taken back; a mode set by something else in the meantime
        // is kept.
        if (session().map.touchMode == TouchMode::pickHome)
            session().map.touchMode = TouchMode::window;
    }
};

const engine::Registration<Window> registration{"moveHouseWindowClass"};

} // namespace

void clickCity(std::string_view cityName) {
    windowManagerClass::setWindowFatherNodeActive();
    windowManagerClass::FindWindowByName(windowName::moveHouseWindow).hide();
    windowManagerClass::openWith<comfirmMoveWindowClass::Window>(
        "comfirmMoveWindow", comfirmMoveWindowClass::MoveArgs{std::string(cityName)});
}

} // namespace moveHouseWindowClass
