/*
 * Lets the player label numbered route lines with a city. The window of lines stores the line's
 * number in the picker and opens it; the picker writes the chosen city's name into that line's
 * label, forgets the number and goes back. The two share nothing but lineID, which must be set
 * before a pick has any effect.
 */
#include "core/rules/world_tables.h"
#include "core/windows/window.h"

#include <fmt/format.h>

using engine::Object;

namespace SelectCityBgClass {
namespace {

constexpr int noLine = -1;
// The values of CityStaticRecord::belong, in the order in which their groups are shown. A city
// whose belong is not among them gets no button.
constexpr std::array<std::string_view, 12> cityList{"huangchengfu", "changjiangfu", "tianfu",    "zhongyuanfu",
                                                    "dongfangfu",   "huanghefu",    "beifangfu", "xinanfu",
                                                    "nanfangfu",    "dongnanfu",    "xiyufu",    "tubofu"};

/// Every city, by province. A pick only labels the line: nothing is stored.
class Picker : public engine::Component {
public:
    /// The line that is being given a city, set by the window of lines.
    int lineID = noLine;

private:
    // Builds the buttons once, on creation: for each province a heading, then a group with the
    // cities that belong to it.
    void onCreate() override {
        toolClass::cleanAllChildren(Content);
        for (const std::string_view province : cityList) {
            setTextTrans(FuText.instantiate(Content), province);
            const Object group = FuContent.instantiate(Content);
            for (const CityStaticRecord& city : staticData::cityDataStatic)
                if (city.belong == province)
                    addCity(group, city.cityName);
        }
    }

    void addCity(Object group, std::string_view cityName) {
        const Object button = CityButton.instantiate(group);
        setTextTrans(button["text"], cityName);
        // Captures a view, not a copy, so the name in the static table has to outlive the button.
        onClick(button, [this, cityName] { clickCityButton(cityName); });
    }

    void clickCityButton(std::string_view cityName) {
        if (lineID == noLine)
            return;
        // Looked up from the picker's parent: with lineID 2 the path is "page0/line2/city/Label".
        // Renaming these scene objects would break the lookup.
        setTextTrans(object().parent()[fmt::format("page0/line{0}/city/Label", lineID)], cityName);
        // Back to noLine, so another click does nothing until openSelectCityBg names a line again.
        lineID = noLine;
        backButtonClass::backButtonStatic();
    }

    Object Content = ref("Content");
    Object FuText = ref("FuText");
    Object FuContent = ref("FuContent");
    Object CityButton = ref("CityButton");
};

const engine::Registration<Picker> registration{"SelectCityBgClass"};

} // namespace
} // namespace SelectCityBgClass

namespace AutoTeamWindowClass {
namespace {

/// Numbered route lines, each with a city to pick.
class Window : public engine::Component {
public:
    void openSelectCityBg(int lineID) {
        const Object picker = find("selectCityBg");
        // Set before the picker opens, so it already knows its line when the first click arrives.
        picker.get<SelectCityBgClass::Picker>().lineID = lineID;
        windowManagerClass::onlyOpenNewWindow(picker);
    }

    void openTeamWindow() { windowManagerClass::openNewWindow(object(), windowName::teamWindow); }
};

const engine::Registration<Window> registration{
    "AutoTeamWindowClass",
    {{"openSelectCityBg", &Window::openSelectCityBg}, {"openTeamWindow", &Window::openTeamWindow}}};

} // namespace
} // namespace AutoTeamWindowClass
