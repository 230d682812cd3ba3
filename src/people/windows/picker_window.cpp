#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/run_state.h"
#include "core/services/resources.h"
#include "core/state/numbers.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets.h"
#include "people/rules/picker_list.h"
#include "people/rules/picker_modes.h"
#include "people/rules/picker_state.h"
#include "people/windows/person_window.h"
#include "people/windows/picker_choice.h"
#include "people/windows/picker_rows.h"

using engine::Object;

namespace ChoosePeopleTextClass {
namespace {

using choosePeopleWindowClass::choosePeople;

/// What the post is good for, or what the selected match would cost.
class Line : public engine::Component {
    void onOpen() override {
        const PickerMode& mode = pickerMode();
        if (mode.type == choosePeopleTypeEnum::MarryResult && !choosePeople.empty())
            return setText(object(), termsOfMatch());
        setText(object(), mode.description.empty() ? "" : trans(mode.description));
    }

    static std::string termsOfMatch() {
        return trans(
            "该对象的求婚聘金为:<b><color=#986A4F>{Cost}文</color></b>，成功率为<b><color=#986A4F>{Value}%</color></b>",
            {{"Cost", toolClass::returnShortMoney(GetPeopleData::GongqianOrPinjin(choosePeople))},
             {"Value", toInt(GetPeopleData::MarryRate(choosePeople))}});
    }
};

const engine::Registration<Line> registration{"ChoosePeopleTextClass"};

} // namespace
} // namespace ChoosePeopleTextClass

namespace choosePeopleWindowClass {
namespace {

/// The one list from which a person is picked, for whatever purpose `choosePeopleType` names.
class Window : public engine::Component {
public:
    void toggleChange() { redraw(); }

    void TitleToggle() {
        page = nextPage();
        redraw();
    }

    void RankButton(std::string key) {
        RankKeyValue.press(key);
        redraw();
    }

    void choose() { preChooseButtonFunc(object()); }
    void confirmSwap() { chooseButtonFunc(object()); }

    void clickDetailButton() {
        const Record someone = FindClass::FindPeopleWithID(choosePeople.get(person::ID));
        someone.empty() ? redraw() : peopleDetailWindowClass::showPerson(someone);
    }

    void openFamilyTree() {
        game().zupuListMode = false;
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow(windowName::FamilyTreeWindow);
    }

private:
    void onOpen() override {
        if (!CanBack)
            controlButtonClass::pauseGame();
        showControls(pickerMode());
        showColumnHeads(pickerMode());
        showPeople();
    }

    void showControls(const PickerMode& mode) const {
        const bool isRegister = mode.type == choosePeopleTypeEnum::Zupu;
        setTextTrans(find("titleBar/windowTitle"), mode.title);
        setImage(find("scene"), ReturnResource::returnImage("scene/" + std::string(mode.scene)));
        find("titleBar/closeButton").setShown(CanBack);
        find("titleBar/backButton").setShown(CanBack);
        find("header").setShown(mode.listsHousehold());
        find("ZupuSort").setShown(isRegister);
        find("FamilyTreeButton").setShown(isRegister);
        find("pageButton").setShown(!mode.hasFixedColumns());
        find("removeButton").setShown(mode.showsRemoveButton());
        // An empty list for a post sends the player where staff come from.
        find("noneStaff/hireHint").setShown(!mode.post.empty());
        // With no post to vacate, the button only leaves.
        setTextTrans(find("removeButton/Text"), mode.post.empty() ? "取 消" : "卸任");
    }

    void showColumnHeads(const PickerMode& mode) {
        find("Title").setShown(!mode.hasFixedColumns());
        find("SpecialTitle").setShown(mode.hasFixedColumns());
        for (const Object heads : find("Title").children())
            heads.setShown(heads.name() == std::to_string(page));
        for (const Object head : sortHeads)
            offerSort(head, std::string(head.name()));
        for (int column = 0; const std::string_view key : mode.columns) {
            const Object head = find("SpecialTitle")[std::to_string(column++)];
            setText(head, key.empty() ? "" : trans(key));
            offerSort(head, std::string(key));
        }
    }

    void offerSort(Object head, const std::string& key) {
        const Object arrow = head["arrow"];
        arrow.setShown(!key.empty() && key == RankKeyValue.ability);
        setImage(arrow, engine::Sprite(RankKeyValue.ascending ? "Kit/arrow-up-cream" : "Kit/arrow-down-cream"));
        onClick(head, [this, key] { RankButton(key); });
    }

    Filter filter() const {
        const auto isOn = [this](std::string_view path) { return find(path).get<engine::Toggle>().isOn(); };
        return {.freeOnly = isOn("header/freeToggle"),
                .family = isOn("header/familyToggle"),
                .staff = isOn("header/relationToggle"),
                .children = isOn("header/childToggle"),
                .RetileOnly = isOn("ZupuSort/TuixiuToggle"),
                .DeadOnly = isOn("ZupuSort/DeadToggle")};
    }

    void showPeople() {
        find("chooseButton").hide();
        find("detailButton").hide();
        if (!choosePeople.empty())
            choosePeople = FindClass::FindPeopleWithID(choosePeople.get(person::ID));

        const RecordList people = listedPeople(filter(), RankKeyValue);
        find("noneStaff").setShown(people.empty());
        rebuildList(Content, rowTemplate(), people, [this](Object row, const Record& someone) {
            fillRow(row, someone);
            onClick(row, [this, row, someone] { clickBg(row, someone); });
            if (someone == choosePeople)
                clickBg(row, someone);
        });
    }

    void clickBg(Object thisObject, const Record& people) const {
        choosePeople = people;
        engine::selectRow(thisObject);
        find("chooseButton").setShown(!pickerMode().onlyBrowses());
        find("detailButton").show();
        Refresh(find("Describe"));
    }

    Object Content = ref("Content");
    std::vector<Object> sortHeads = refs("sortHead");
    RankKey RankKeyValue;
};

const engine::Registration<Window> registration{"choosePeopleWindowClass",
                                                {{"toggleChange", &Window::toggleChange},
                                                 {"TitleToggle", &Window::TitleToggle},
                                                 {"preChooseButtonFunc", &Window::choose},
                                                 {"chooseButtonFunc", &Window::confirmSwap},
                                                 {"removeButtonFunc", removeButtonFunc},
                                                 {"clickDetailButton", &Window::clickDetailButton},
                                                 {"openFamilyTree", &Window::openFamilyTree}}};

} // namespace
} // namespace choosePeopleWindowClass
