/*
 * Lists the family's treasures and lets the player grant, take back, break up or pick one. With
 * args.IsViewMode set, the blue button opens the picker to find a holder; otherwise it gives the
 * selected treasure to args.GetBaowuPeople and steps back. SelectBaowu is the state that the rest
 * turns on: a click on a line changes it, RefreshInfo draws details and buttons from it, and the
 * buttons act on it. SelectObj follows it as the line that carries the frame.
 */
#include "people/windows/treasure_window.h"

#include "core/rules/header.h"
#include "core/rules/people_data.h"
#include "core/services/window_stack.h"
#include "core/state/records/treasure.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "people/rules/person_actions.h"
#include "people/rules/treasures.h"
#include "people/windows/person_window.h"
#include "people/windows/picker.h"
#include "people/windows/treasure_cards.h"
#include "tasks/rules/tutorial.h"

using engine::Object;

namespace BaowuWindowClass {
namespace {

/// The family's treasures: who holds which, and the ways to grant, take back and break up one.
class Window : public engine::Component {
public:
    BaowuArgs args;

    void clickBlueButton() { args.IsViewMode ? chooseHolder() : giveToReceiver(); }

    void clickRedButton() {
        takeBack(SelectBaowu);
        // Who holds the treasure shows in the list as well as in the details, so the whole window
        // is drawn again.
        redraw();
    }

    void clickFenjieButton() {
        setText(ComfirmFenjieWindow["mainText"],
                trans("确定要分解这个宝物吗？（可以获得宝物点：{Points}）", {{"Points", pointsForSelection()}}));
        windowManagerClass::onlyOpenNewWindow(ComfirmFenjieWindow);
    }

    void ComfirmFenjie() {
        // The points depend on the name of the selected treasure, so they are read before the
        // selection is cleared; the message below still needs them.
        const int points = pointsForSelection();
        breakUp(SelectBaowu);
        SelectBaowu = {};
        backButtonClass::backButtonStatic();
        alertWindowClass::addNewAlert("分解成功");
        showAlert(
            trans("获得宝物点数{Points}(当前合计{Points2})", {{"Points", points}, {"Points2", game().BaowuDian}}));
    }

    /// The holder's page can open this window again for a pick, and it must then be drawn afresh.
    void clickHolder() {
        object().hide();
        peopleDetailWindowClass::showPerson(holderOf(SelectBaowu));
    }

private:
    void onOpen() override {
        const RecordList& treasures = game().BaowuData;
        // The exchange uses up the request to clear the selection, so it counts for one opening. A
        // selected treasure that the family no longer has is dropped too; otherwise the selection
        // survives a reopening.
        if (std::exchange(args.clearSelection, false) || std::ranges::find(treasures, SelectBaowu) == treasures.end())
            SelectBaowu = {};
        RefreshInfo();
        NoLabel.setShown(treasures.empty());
        list.setShown(!treasures.empty());
        // The lines are about to be rebuilt, so the framed one is forgotten first. fillLine then
        // frames the new line that matches the selection.
        SelectObj = {};
        rebuildList(Content, returnPrefeb::linePrefeb("JiazuBaowuLine"), treasures,
                    [this](Object line, const Record& item) { fillLine(line, item); });
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::CheckBaowu);
    }

    void fillLine(Object line, const Record& item) {
        fillTreasureLine(line, item.get(treasure::Name));
        line["Bg/UseIcon"].setShown(!holderOf(item).empty());
        if (item == SelectBaowu)
            moveTreasureFrame(SelectObj, line);
        // Line and record are captured by copy, because the handler runs after the references
        // passed in here have ended.
        onClick(line, [this, line, item] { ClickBg(line, item); });
    }

    void ClickBg(Object line, const Record& item) {
        // Settled before SelectBaowu changes. A second click on the selected line undoes the
        // selection: clicking A and then A leaves none, clicking A and then B leaves B framed.
        const bool again = item == SelectBaowu;
        SelectBaowu = again ? Record() : item;
        moveTreasureFrame(SelectObj, again ? Object() : line);
        RefreshInfo();
    }

    void RefreshInfo() const {
        const Record holder = holderOf(SelectBaowu);
        const bool held = !holder.empty();
        showTreasureDetails(details, SelectBaowu.get(treasure::Name));
        holderLine["profile"].setShown(held);
        holderLine["profileCover"].setShown(!held);
        if (held) {
            DisplayProfile::display(holderLine, holder);
            setText(holderLine["name"], GetPeopleData::NameWithColor(holder, true));
        } else {
            setText(holderLine["name"], SelectBaowu.empty() ? "---" : trans("无"));
        }
        buttons.setShown(!SelectBaowu.empty());
        // In view mode a held treasure offers 更换 together with the red button, and a free one 授予
        // without it; both can be broken up. Outside view mode 选择 is the one button left.
        setTextTrans(buttons["BlueButton/Text"], !args.IsViewMode ? "选择" : held ? "更换" : "授予");
        buttons["RedButton"].setShown(args.IsViewMode && held);
        buttons["FenjieButton"].setShown(args.IsViewMode);
    }

    void chooseHolder() const {
        choosePeopleWindowClass::open(object(), {.choosePeopleType = choosePeopleTypeEnum::ShouyuBaowu,
                                                 .WillGiveBaowu = SelectBaowu,
                                                 .page = choosePeopleWindowClass::treasurePage});
    }

    void giveToReceiver() {
        // The receiver was fixed when the window was opened. If they are refused as gone, the
        // treasure stays where it is and the window remains open.
        if (refusedAsGone(args.GetBaowuPeople))
            return;
        give(SelectBaowu, args.GetBaowuPeople);
        backButtonClass::backButtonStatic();
        UIClass::RefreshUITopRight();
    }

    Object list = ref("list");
    Object Content = ref("Content");
    Object NoLabel = ref("NoLabel");
    Object details = ref("details");
    Object holderLine = ref("holderLine");
    Object buttons = ref("buttons");
    Object ComfirmFenjieWindow = ref("ComfirmFenjieWindow");
    // None while no line is framed.
    Object SelectObj;
    /// The treasure whose details are shown. One that the family does not have counts as none.
    Record SelectBaowu;

    int pointsForSelection() const { return ReturnBaowuFenjieDian(SelectBaowu.get(treasure::Name)); }
};

const engine::Registration<Window> registration{"BaowuWindowClass",
                                                {{"clickBlueButton", &Window::clickBlueButton},
                                                 {"clickRedButton", &Window::clickRedButton},
                                                 {"clickFenjieButton", &Window::clickFenjieButton},
                                                 {"ComfirmFenjie", &Window::ComfirmFenjie},
                                                 {"clickHolder", &Window::clickHolder}}};

} // namespace

// `from` may be none, and then there is no window to hide.
void open(engine::Object from, const BaowuArgs& args) {
    windowManagerClass::setWindowFatherNodeActive();
    if (from)
        from.hide();
    windowManagerClass::openWith<Window>(windowName::BaowuWindow, args);
}

} // namespace BaowuWindowClass
