/*
 * Dims the map and stands copies of chosen cities on copyFatherNode, above the dark. When the
 * window opens, the flags in session().map decide which cities are lit; if none of them is set,
 * nothing is lit until prepareCopies and addCityCopy are called from outside. prepareCopies sets
 * the touch mode to overlay, and leaving for a list or going back sets it to window. putAside and
 * whereByBackButtonFunc are a pair: the first stores a window with its modes, the second brings
 * them back.
 */
#include "travel/map/overlay.h"

#include "core/rules/city_data.h"
#include "core/rules/list_tools.h"
#include "core/services/city_node.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/platform/input.h"
#include "engine/world/drawable.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/city_aid.h"
#include "travel/map/camera.h"
#include "travel/map/move_button.h"

namespace input = engine::input;
using engine::Object;

namespace emptyWindowClass {
namespace {

Object copyFatherNode() {
    return engine::findInScene("bigMap")["copyFatherNode"];
}

void showBackdrop(bool shown) {
    // The overlay also closes when its scene does.
    if (const Object map = engine::findInScene("bigMap")) {
        map["blackBg"].setShown(shown);
        map["copyFatherNode"].setShown(shown);
    }
}

template <class Predicate>
void lightBranches(Predicate wanted) {
    // Clears the copies of an earlier call first, or the two selections would stand lit together.
    prepareCopies();
    for (const Record& place : game().cityData)
        if (const std::string& name = place.get(city::cityName); GetCityData::HaveFirmByName(name) && wanted(name))
            addCityCopy(name);
}

bool receivesNoAid(const std::string& cityName) {
    return !listToolClass::listContainString(ShanghaoYuanzhuWindowClass::YuanzhuCityList(), cityName);
}

class Window : public engine::Component {
public:
    void openFirmList() {
        session().map.touchMode = TouchMode::window;
        session().firm.IsMapMpde = false;
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow(windowName::ShanghaoListWindow);
    }

    void openCityList() {
        session().map.touchMode = TouchMode::window;
        windowManagerClass::openNewWindow(object(), windowName::CityListWindow);
    }

private:
    // The modes are tested in a fixed order: with IsYuanzhu and IsShanghaoView both set, the aid
    // view wins and cities already on the aid list stay dark.
    void onOpen() override {
        cameraControl::resetMousePosLast();
        clickCity::CleanAllMoveButton();
        find("listButton").setShown(session().map.OpenListButton);
        find("ListButton").setShown(session().map.IsShanghaoView);
        find("cityListButton")
            .setShown(session().map.IsCheckCityInfo && !session().map.IsShanghaoView && !session().map.IsYuanzhu);
        run(DelayCanClick());
        justOpened = true;

        if (session().map.IsYuanzhu) {
            lightBranches(receivesNoAid);
        } else if (session().map.IsShanghaoView) {
            lightBranches([](const std::string&) { return true; });
        } else if (session().map.IsCheckCityInfo) {
            prepareCopies();
            for (const CityStaticRecord& city : staticData::cityDataStatic)
                addCityCopy(city.cityName);
        }
    }

    // CanClick is turned on here too, so that closing within the 0.2 seconds of DelayCanClick does
    // not leave it off. IsCheckCityInfo and IsShanghaoView are left as they are.
    void onClose() override {
        session().map.OpenListButton = false;
        session().map.IsYuanzhu = false;
        session().map.CanClick = true;
        showBackdrop(false);
    }

    // Movement keys win over the mouse. A held left button returns before stopPanning is reached,
    // so a drag does not stop the camera's panning.
    void onFrame() override {
        // The right click that came back to the overlay must not also leave it.
        if (std::exchange(justOpened, false))
            return;
        if (session().map.touchMode != TouchMode::overlay || !input::touches().empty() ||
            isWindowOpen(windowName::quitWindow))
            return;
        if (input::movementAxes() != engine::Vec2{})
            cameraControl::panWithKeys();
        else if (input::isHeld(input::MouseButton::left))
            return;
        else if (input::wasPressed(input::MouseButton::right))
            whereByBackButtonFunc();
        else
            cameraControl::stopPanning();
    }

    /// The click that opened the overlay is no tap on it.
    static engine::Routine DelayCanClick() {
        session().map.CanClick = false;
        co_await engine::seconds(0.2f);
        session().map.CanClick = true;
    }

    bool justOpened = false;
};

const engine::Registration<Window> registration{"emptyWindowClass",
                                                {{"whereByBackButtonFunc", whereByBackButtonFunc},
                                                 {"openFirmList", &Window::openFirmList},
                                                 {"openCityList", &Window::openCityList}}};

} // namespace

void prepareCopies() {
    session().map.touchMode = TouchMode::overlay;
    showBackdrop(true);
    toolClass::cleanAllChildren(copyFatherNode());
}

void removeCopies() {
    // copyFatherNode is looked up inside the map scene, so that scene has to exist first;
    // showBackdrop makes the same check itself.
    if (engine::findInScene("bigMap"))
        toolClass::cleanAllChildren(copyFatherNode());
    showBackdrop(false);
}

// The copy belongs to copyFatherNode, so the next prepareCopies destroys it and callers must not
// keep it beyond that. A second call for the same city adds a second copy.
Object addCityCopy(std::string_view cityName) {
    const Object node = FindClass::CityNode(cityName);
    const Object copy = node.copyTo(copyFatherNode());
    copy.setTag("copyCity");
    copy.setPosition(node.position());
    copy.add<engine::SortingGroup>().setSorting(engine::Sorting("playerNode", 5));
    // The city may carry the move button when it is copied, and the copy must not show one.
    // tryFind allows for a city without it.
    copy.tryFind("Canvas/MoveButton").destroy();
    return copy;
}

// There is room for one window: a second call before the return replaces the first, and stores the
// modes that the first call has already cleared as false.
void putAside(Object window) {
    session().map.oldWindow = window;
    session().map.wasBrowsing = std::exchange(session().map.IsCheckCityInfo, false);
    session().map.wasFirmView = std::exchange(session().map.IsShanghaoView, false);
}

void whereByBackButtonFunc() {
    toolClass::cleanAllChildren(copyFatherNode());
    session().map.touchMode = TouchMode::window;
    // Taking the window out of the session means that a second step back does not show it again.
    // Its modes are restored before show, so the window finds them in place when it appears.
    if (const Object kept = std::exchange(session().map.oldWindow, {})) {
        session().map.IsCheckCityInfo = session().map.wasBrowsing;
        session().map.IsShanghaoView = session().map.wasFirmView;
        kept.show();
    }
    backButtonClass::backButtonStatic();
}

} // namespace emptyWindowClass
