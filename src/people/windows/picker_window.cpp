/*
 * Runs the window in which a person is picked, and the line of text that describes the choice.
 * Callers set the mode through prepare() or open(); onOpen() then draws controls, column heads and
 * rows for it, and a change of filter, page or sorting redraws from the same state. A click on a
 * row goes through clickBg(), which stores the selection that the buttons, chosenPerson() and the
 * description line read. The button functions may clear that selection, since they receive it by
 * reference.
 */
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/run_state.h"
#include "core/services/resources.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets.h"
#include "people/rules/picker_list.h"
#include "people/rules/picker_modes.h"
#include "people/windows/person_window.h"
#include "people/windows/picker.h"
#include "people/windows/picker_choice.h"
#include "people/windows/picker_rows.h"

#include <utility>

using engine::Object;

namespace choosePeopleWindowClass {
namespace {

/// The one list from which a person is picked, for whatever purpose its mode names.
class Window : public engine::Component {
public:
    PickerArgs args;
    /// The page of columns in the modes without fixed ones: 1 attributes, 2 skills, 4 standing, 5 treasure.
    int page = 1;
    /// The selected person; empty for nobody.
    Record choosePeople;

    void toggleChange() { redraw(); }

    void TitleToggle() {
        page = nextPage(args.choosePeopleType, page);
        redraw();
    }

    void RankButton(std::string key) {
        RankKeyValue.press(key);
        redraw();
    }

    void choose() { preChooseButtonFunc(object(), args, choosePeople); }
    void confirmSwap() { chooseButtonFunc(object(), args, choosePeople); }
    void remove() { removeButtonFunc(args); }

    const PickerMode& mode() const { return pickerMode(args.choosePeopleType); }

    void clickDetailButton() {
        // The person may have gone since the row was clicked. An empty lookup redraws instead of
        // opening a page, and showPeople() then empties the selection too.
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
        // CanBack is false while an heir has to be chosen; the game is paused so that time does
        // not run on during a choice that cannot be put off.
        if (!session().people.CanBack)
            controlButtonClass::pauseGame();
        showControls(mode());
        showColumnHeads(mode());
        showPeople();
    }

    void showControls(const PickerMode& mode) const {
        const bool isRegister = mode.type == choosePeopleTypeEnum::Zupu;
        setTextTrans(find("titleBar/windowTitle"), mode.title);
        setImage(find("scene"), ReturnResource::returnImage("scene/" + std::string(mode.scene)));
        find("titleBar/closeButton").setShown(session().people.CanBack);
        find("titleBar/backButton").setShown(session().people.CanBack);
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
        // The groups of heads are named after page numbers, so on page 2 the group "2" is shown
        // and the others are hidden.
        for (const Object heads : find("Title").children())
            heads.setShown(heads.name() == std::to_string(page));
        for (const Object head : sortHeads)
            offerSort(head, std::string(head.name()));
        for (int column = 0; const std::string_view key : mode.columns) {
            // The column counter must run in step with showFixedColumns(), which numbers the cells
            // of a row the same way; an empty key keeps its place with a blank head.
            const Object head = find("SpecialTitle")[std::to_string(column++)];
            setText(head, key.empty() ? "" : trans(key));
            offerSort(head, std::string(key));
        }
    }

    void offerSort(Object head, const std::string& key) {
        const Object arrow = head["arrow"];
        // The arrow marks the column now sorted by. An empty key is excluded so that a blank head
        // stays without one even when no ability is set.
        arrow.setShown(!key.empty() && key == RankKeyValue.ability);
        setImage(arrow, engine::Sprite(RankKeyValue.ascending ? "Kit/arrow-up-cream" : "Kit/arrow-down-cream"));
        onClick(head, [this, key] { RankButton(key); });
    }

    Filter filter() const {
        // The toggles themselves hold the filter state and are read anew on each draw, even in
        // modes where showControls() hides them.
        const auto isOn = [this](std::string_view path) { return find(path).get<engine::Toggle>().isOn(); };
        return {.freeOnly = isOn("header/freeToggle"),
                .family = isOn("header/familyToggle"),
                .staff = isOn("header/relationToggle"),
                .children = isOn("header/childToggle"),
                .RetileOnly = isOn("ZupuSort/TuixiuToggle"),
                .DeadOnly = isOn("ZupuSort/DeadToggle")};
    }

    void showPeople() {
        // Both buttons start hidden and come back only if a row is selected, so a person whom the
        // filter removes from the list cannot be acted on through them.
        find("chooseButton").hide();
        find("detailButton").hide();
        if (!choosePeople.empty())
            choosePeople = FindClass::FindPeopleWithID(choosePeople.get(person::ID));

        const RecordList people = listedPeople(args.choosePeopleType, filter(), RankKeyValue);
        find("noneStaff").setShown(people.empty());
        rebuildList(Content, rowTemplate(mode(), page), people, [this](Object row, const Record& someone) {
            fillRow(row, someone, mode(), page);
            // The handler runs long after this list is gone, so it keeps its own row and record.
            onClick(row, [this, row, someone] { clickBg(row, someone); });
            // Going through clickBg() restores highlight, buttons and description just as a click
            // would.
            if (someone == choosePeople)
                clickBg(row, someone);
        });
    }

    void clickBg(Object thisObject, const Record& people) {
        // Stored before the refresh below, because the description line reads the selection back
        // through chosenPerson().
        choosePeople = people;
        engine::selectRow(thisObject);
        find("chooseButton").setShown(!mode().onlyBrowses());
        find("detailButton").show();
        Refresh(find("Describe"));
    }

    Object Content = ref("Content");
    std::vector<Object> sortHeads = refs("sortHead");
    // Kept across redraws, so the sorting survives a change of page or filter.
    RankKey RankKeyValue;
};

const engine::Registration<Window> registration{"choosePeopleWindowClass",
                                                {{"toggleChange", &Window::toggleChange},
                                                 {"TitleToggle", &Window::TitleToggle},
                                                 {"preChooseButtonFunc", &Window::choose},
                                                 {"chooseButtonFunc", &Window::confirmSwap},
                                                 {"removeButtonFunc", &Window::remove},
                                                 {"clickDetailButton", &Window::clickDetailButton},
                                                 {"openFamilyTree", &Window::openFamilyTree}}};

Window& picker() {
    return windowManagerClass::FindWindowByName(windowName::choosePeopleWindow).get<Window>();
}

} // namespace

void prepare(PickerArgs args) {
    Window& window = picker();
    // With the window on page 2, an args.page of 5 switches to treasure and 0 stays on 2. The
    // value is read before args is moved from below.
    if (args.page != 0)
        window.page = args.page;
    window.args = std::move(args);
}

void open(PickerArgs args) {
    // Opening draws from the window's args, so they are set first.
    prepare(std::move(args));
    windowManagerClass::onlyOpenNewWindow(windowName::choosePeopleWindow);
}

void open(engine::Object from, PickerArgs args) {
    prepare(std::move(args));
    windowManagerClass::openNewWindow(from, windowName::choosePeopleWindow);
}

void forgetChoice() {
    // Drops the selection without redrawing; highlight and buttons follow on the next draw.
    picker().choosePeople = {};
}

choosePeopleTypeEnum shownMode() {
    return picker().args.choosePeopleType;
}

Record chosenPerson() {
    return picker().choosePeople;
}

} // namespace choosePeopleWindowClass

namespace ChoosePeopleTextClass {
namespace {

/// What the post is good for, or what the selected match would cost.
class Line : public engine::Component {
    void onOpen() override {
        const Record choosePeople = choosePeopleWindowClass::chosenPerson();
        const PickerMode& mode = pickerMode(choosePeopleWindowClass::shownMode());
        // The terms need both the MarryResult mode and a selected person. Before anybody is
        // selected, that mode shows its description like the others.
        if (mode.type == choosePeopleTypeEnum::MarryResult && !choosePeople.empty())
            return setText(object(), termsOfMatch(choosePeople));
        setText(object(), mode.description.empty() ? "" : trans(mode.description));
    }

    static std::string termsOfMatch(const Record& choosePeople) {
        return trans(
            "该对象的求婚聘金为:<b><color=#986A4F>{Cost}文</color></b>，成功率为<b><color=#986A4F>{Value}%</color></b>",
            {{"Cost", toolClass::returnShortMoney(GetPeopleData::GongqianOrPinjin(choosePeople))},
             {"Value", toInt(GetPeopleData::MarryRate(choosePeople))}});
    }
};

const engine::Registration<Line> registration{"ChoosePeopleTextClass"};

} // namespace
} // namespace ChoosePeopleTextClass
