/*
 * Shows the props of `PropGetData` as a list of icons, with the effect and source of the chosen
 * one beside it. The choice is kept by name in `SelectProp`, where an empty string means none. A
 * click on an icon changes that name and redraws the window, and the rows and the details both
 * follow from it.
 */
#include "core/state/enum_names.h"
#include "core/windows/window.h"
#include "tasks/rules/tutorial.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

using engine::Object;

namespace TeamPropWindowClass {
namespace {

/// The props, owned or not, with what the chosen one does and where it is found.
class Window : public engine::Component {
    void onOpen() override {
        rebuildList(find("Left/Scroll View/Viewport/Content"), ReturnResource::returnPrefeb("line/TeamPropLine"),
                    PropGetData, [this](Object row, const PropSource& prop) { fillRow(row, prop); });
        // The details and the placeholder take turns, so exactly one of them is shown.
        find("Right").setShown(!SelectProp.empty());
        find("nothingChosen").setShown(SelectProp.empty());
        if (!SelectProp.empty())
            showDetails(find("Right"));
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::CheckTeamProp);
    }

    static engine::Sprite icon(std::string_view name) {
        return ReturnResource::returnImage_Icon(fmt::format("prop/{0}", name));
    }

    // The enum's name serves as row name, icon file, text key and selection key, so all four
    // change if it is renamed.
    void fillRow(Object row, const PropSource& prop) {
        const std::string name(enumName(prop.PropName));
        row.setName(name);
        setImage(row["Image"], icon(name));
        // Only owned props are recoloured and given the other background; the rest keep the look
        // of the prefab.
        if (ownsProp(prop.PropName)) {
            setImageColor(row["Image"], engine::Color{});
            setImage(row["Bg"], ReturnResource::returnImage("window/propBg"));
        }
        row["Gantanhao"].setShown(isObtainable(prop));
        row["SelectBg"].setShown(name == SelectProp);
        setTextTrans(row["Text"], name);
        onClick(row["Image"], [this, name] {
            // Clicking the chosen prop again clears the choice.
            SelectProp = SelectProp == name ? "" : name;
            redraw();
        });
    }

    void showDetails(Object details) {
        const bool owned = std::ranges::count(game().TeamPropList, SelectProp) > 0;
        setImage(details["icon"], icon(SelectProp));
        setTextTrans(details["name"], SelectProp);
        setText(details["Top/Effect"], PropEffect(SelectProp));
        setText(details["Bottom/Effect"], PropGet(SelectProp));
        if (owned)
            addText(details["Bottom/Effect"], LanguageData::blankTrans() + "(" + trans("已获得") + ")");
    }

    std::string SelectProp;
};

const engine::Registration<Window> registration{"TeamPropWindowClass"};

} // namespace
} // namespace TeamPropWindowClass
