#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/typed_names.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/text/font.h"
#include "engine/ui/input_field.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"

using engine::InputField;
using engine::Object;

namespace {

std::string foundingTerms() {
    const CityStaticRecord& place = dataToolClass::findCityDataStatic(session().map.currentCityName);
    // clang-format off
    return trans("1、创建自己的商号后，可以掌控当前城市的商品，自动获得收入。*n2、每个城市都可以创建一个分号，但是同属于一个商号。*n3、在{CityRank}创建商号需要铜钱{Money}文、{Area}贡献{Value}",
                 {{"CityRank", trans(place.rank)},
                  {"Money", toolClass::returnShortMoney(createFirmWindowClass::RankToFirmCost(place.rank))},
                  {"Area", trans(place.belong)},
                  {"Value", createFirmWindowClass::RankToFirmNeedGongxian(place.rank)}});
    // clang-format on
}

/// The field's text as it stands, made plain. The field keeps what the player types short; a suggested name may be
/// longer, and is taken whole.
std::string nameIn(Object field) {
    return plainName(engine::font::drawableOnly(field.get<InputField>().text()));
}

} // namespace

namespace FirmNameInputClass {
namespace {

/// A field for the firm's name, which checks the name when the player leaves it.
class Field : public engine::Component {
public:
    Field() { object().get<InputField>().setLimit(longestName); }

    void inputEndEdit() {
        const std::string name = nameIn(object());
        if (const std::string_view objection = objectionTo(name); !objection.empty())
            return showAlert(objection);
        object().get<InputField>().setText(name);
    }
};

const engine::Registration<Field> registration{"FirmNameInputClass", {{"inputEndEdit", &Field::inputEndEdit}}};

} // namespace
} // namespace FirmNameInputClass

namespace createFirmWindowClass {
namespace {

/// Names the firm and founds it with its first branch.
class Window : public engine::Component {
public:
    void RandomFirmName() { inputField.get<InputField>().setText(suggestFirmName()); }

    void createButton() {
        if (refusedWhileBrowsing())
            return;
        const std::string name = nameIn(inputField);
        if (const std::string_view refusal = firmTool::firmRefusal(session().map.currentCityName, name);
            !refusal.empty())
            return showAlert(refusal);
        firmTool::foundFirm(session().map.currentCityName, name);
        showAlert("创建商号成功");
        // The city's panel goes too, so that Back from the new branch leads to the map.
        backButtonClass::dismissWindow(object());
        ListExtensionClass::removeLast(backButtonClass::windowList());
        windowManagerClass::onlyOpenNewWindow(windowName::SelfFirmWindow);
        if (game().openTutorial)
            peopleWindowClass::openPeopleWindow();
    }

private:
    void onOpen() override { setText(find("mainText"), foundingTerms()); }

    Object inputField = ref("inputField");
};

const engine::Registration<Window> registration{
    "createFirmWindowClass", {{"RandomFirmName", &Window::RandomFirmName}, {"createButton", &Window::createButton}}};

} // namespace
} // namespace createFirmWindowClass

namespace createSubFirmWindowClass {
namespace {

/// Founds a further branch.
class Window : public engine::Component {
public:
    void createButtonFunc() {
        if (refusedWhileBrowsing())
            return;
        if (const std::string_view refusal = firmTool::branchRefusal(session().map.currentCityName); !refusal.empty())
            return showAlert(refusal);
        firmTool::foundBranch(session().map.currentCityName);
        showAlert("创建商号成功");
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow(windowName::SelfFirmWindow);
    }

private:
    void onOpen() override {
        setText(firmNameLabel, firmTool::branchName(session().map.currentCityName));
        setText(costLabel, foundingTerms());
    }

    Object firmNameLabel = ref("firmNameLabel");
    Object costLabel = ref("costLabel");
};

const engine::Registration<Window> registration{"createSubFirmWindowClass",
                                                {{"createButtonFunc", &Window::createButtonFunc}}};

} // namespace
} // namespace createSubFirmWindowClass

namespace ReFirmNameWindowClass {
namespace {

/// Gives the firm another name, free of charge.
class Panel : public engine::Component {
public:
    void ComfirmButton() {
        const std::string name = nameIn(find("InputField"));
        if (name.empty())
            return;
        firmTool::nameFirm(name);
        backButtonClass::backButtonStatic();
        showAlert("更名成功");
    }
};

const engine::Registration<Panel> registration{"ReFirmNameWindowClass", {{"ComfirmButton", &Panel::ComfirmButton}}};

} // namespace
} // namespace ReFirmNameWindowClass
