/*
 * Lets the player page through ten villages and starts the game in the chosen one. The page number
 * is the window's only state: the arrows change it, cityName turns it into an id, and onOpen fills
 * the labels from it. Confirming hands that id and the founder from the session to foundFamily,
 * opens the tutorial window, and then sends out the rivals.
 */
#include "core/rules/lookups.h"
#include "core/state/enum_names.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "frontend/newgame/founder.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

namespace bronWindowClass {
namespace {

/// One village in each of ten provinces.
constexpr std::array cityNameLsit{"zangke", "puan",    "jianan",   "lingling",  "lintao",
                                  "qiao",   "danyang", "yunzhong", "shengzhou", "longchuan"};
// Pages count from 1, as the player sees them, and the last page follows the length of the list.
constexpr int minPage = 1;
constexpr int maxPage = cityNameLsit.size();

/// Lets the player leaf through the villages where the family may begin.
class Window : public engine::Component {
public:
    // The arrows wrap round: left from page 1 leads to 10, and right from 10 leads back to 1.
    void leftArrowFunc() { turnTo(page == minPage ? maxPage : page - 1); }
    void rightArrowFunc() { turnTo(page == maxPage ? minPage : page + 1); }

    void okButtonFunc() {
        // The state must be filled before the next window opens and before the rivals are set up,
        // so this call comes first.
        foundFamily(session().front.founder, cityName());
        windowManagerClass::openNewWindow(object(), windowName::openTutorialWindow);
        openTheWorld();
    }

private:
    // Shifts the page to an index from zero, so page 1 is "zangke". With at, a page outside 1 to
    // 10 throws instead of reading past the list.
    std::string_view cityName() const { return cityNameLsit.at(page - 1); }

    void turnTo(int newPage) {
        page = newPage;
        redraw();
    }

    // Leaves the page alone, so the same code suits the first opening and a redraw after an arrow.
    void onOpen() override {
        // Read from the static table, since the family is not founded yet while the player is
        // browsing.
        const std::string_view province = dataToolClass::findCityDataStatic(cityName()).belong;
        setText(indexLabel, fmt::format("{0}/{1}", page, maxPage));
        setTextTrans(cityNameLabel, cityName());
        setText(belongLabel, trans("隶属") + " " + trans(province));
        // Counts on one prop per province: each match writes to the same icon and label, so with
        // several the last would remain.
        for (const TeamPropWindowClass::PropSource& prop : TeamPropWindowClass::PropGetData)
            if (prop.Belong == province)
                showProp(enumName(prop.PropName));
    }

    // The one name serves as file name of the icon, as key of the translated text and as key of
    // the effect.
    void showProp(std::string_view name) {
        setImage(propIcon, ReturnResource::returnImage_Icon(fmt::format("prop/{0}", name)));
        setText(DetailLabel, trans("该区域可以发现的商队道具为：{PropName}（{Effect}）",
                                   {{"PropName", trans(name)}, {"Effect", TeamPropWindowClass::PropEffect(name)}}));
    }

    engine::Object indexLabel = ref("indexLabel");
    engine::Object cityNameLabel = ref("cityNameLabel");
    engine::Object belongLabel = ref("belongLabel");
    engine::Object propIcon = ref("propIcon");
    engine::Object DetailLabel = ref("DetailLabel");
    int page = minPage;
};

const engine::Registration<Window> registration{"bronWindowClass",
                                                {{"leftArrowFunc", &Window::leftArrowFunc},
                                                 {"rightArrowFunc", &Window::rightArrowFunc},
                                                 {"okButtonFunc", &Window::okButtonFunc}}};

} // namespace
} // namespace bronWindowClass
