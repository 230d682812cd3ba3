/*
 * Runs the family's treasure window in two modes: managing treasures, or picking one for a given
 * person. The mode, the receiver and the selected treasure are shared variables from the header,
 * which callers set before opening. onOpen validates the selection, draws the details and then the
 * list, and a click on a row changes the selection and refreshes the details. The buttons act on
 * the selected treasure, and the blue one does a different job in each mode.
 */
#include "family/windows/treasure_window.h"

#include "core/rules/people_data.h"
#include "core/services/header.h"
#include "core/state/records/treasure.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "family/windows/treasure_cards.h"
#include "people/rules/person_actions.h"
#include "people/rules/picker_state.h"
#include "people/rules/treasures.h"
#include "people/windows/person_window.h"
#include "tasks/rules/tutorial.h"

using engine::Object;

namespace BaowuWindowClass {
namespace {

int pointsForSelection() {
    return ReturnBaowuFenjieDian(SelectBaowu.get(treasure::Name));
}

/// The family's treasures: who holds which, and the ways to grant, take back and break up one.
class Window : public engine::Component {
public:
    // When managing, the button leads to the choice of a person; when picking, it hands the
    // treasure to the person already set.
    void clickBlueButton() { IsViewMode ? chooseHolder() : giveToReceiver(); }

    void clickRedButton() {
        takeBack(SelectBaowu);
        redraw();
    }

    void clickFenjieButton() {
        setText(ComfirmFenjieWindow["mainText"],
                trans("确定要分解这个宝物吗？（可以获得宝物点：{Points}）", {{"Points", pointsForSelection()}}));
        // Only asks for confirmation; nothing is broken up until ComfirmFenjie runs.
        windowManagerClass::onlyOpenNewWindow(ComfirmFenjieWindow);
    }

    void ComfirmFenjie() {
        // The points must be read while the treasure is still selected, since they are looked up
        // by its name and the selection is cleared below.
        const int points = pointsForSelection();
        breakUp(SelectBaowu);
        clearSelection();
        // The confirmation window is closed before the alerts are raised, because Back waits for
        // an alert.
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
        // The selection outlives the window, and its treasure may have left the family since. It
        // is checked before RefreshInfo, so that the details never describe a treasure that is not
        // in the list.
        if (std::ranges::find(treasures, SelectBaowu) == treasures.end())
            clearSelection();
        RefreshInfo();
        NoLabel.setShown(treasures.empty());
        list.setShown(!treasures.empty());
        // The handle still refers to a row of the previous list. Emptying it keeps
        // moveTreasureFrame from touching that row when the new one is framed.
        SelectObj = {};
        rebuildList(Content, returnPrefeb::linePrefeb("JiazuBaowuLine"), treasures,
                    [this](Object line, const Record& item) { fillLine(line, item); });
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::CheckBaowu);
    }

    void fillLine(Object line, const Record& item) {
        fillTreasureLine(line, item.get(treasure::Name));
        // The mark on the icon tells treasures that someone holds from those that are free.
        line["Bg/UseIcon"].setShown(!holderOf(item).empty());
        if (item == SelectBaowu)
            moveTreasureFrame(SelectObj, line);
        onClick(line, [this, line, item] { ClickBg(line, item); });
    }

    void ClickBg(Object line, const Record& item) {
        // Clicking the selected treasure again deselects it. The comparison has to come before
        // SelectBaowu changes.
        const bool again = item == SelectBaowu;
        SelectBaowu = again ? Record() : item;
        moveTreasureFrame(SelectObj, again ? Object() : line);
        RefreshInfo();
    }

    void RefreshInfo() const {
        // An empty record stands for no holder. Exactly one of the portrait and its cover is
        // shown, depending on this.
        const Record holder = holderOf(SelectBaowu);
        const bool held = !holder.empty();
        showTreasureDetails(details, SelectBaowu.get(treasure::Name));
        holderLine["profile"].setShown(held);
        holderLine["profileCover"].setShown(!held);
        if (held) {
            DisplayProfile::display(holderLine, holder);
            setText(holderLine["name"], GetPeopleData::NameWithColor(holder, true));
        } else {
            // Dashes mean that no treasure is selected, while the word for none means that the
            // selected one has no holder.
            setText(holderLine["name"], SelectBaowu.empty() ? "---" : trans("无"));
        }
        buttons.setShown(!SelectBaowu.empty());
        // Picking always reads 选择. Managing reads 更换 when there is a holder to replace and 授予 when
        // there is none.
        setTextTrans(buttons["BlueButton/Text"], !IsViewMode ? "选择" : held ? "更换" : "授予");
        // Taking back needs a holder and is offered only when managing; breaking up is offered
        // there with or without a holder.
        buttons["RedButton"].setShown(IsViewMode && held);
        buttons["FenjieButton"].setShown(IsViewMode);
    }

    // The people picker takes its purpose, the treasure and the page from shared variables, so all
    // three are set before it opens.
    void chooseHolder() const {
        using namespace choosePeopleWindowClass;
        choosePeopleType = choosePeopleTypeEnum::ShouyuBaowu;
        WillGiveBaowu = SelectBaowu;
        page = treasurePage;
        windowManagerClass::openNewWindow(object(), windowName::choosePeopleWindow);
    }

    static void giveToReceiver() {
        // If the receiver is refused, the treasure is not given and the window stays open.
        if (refusedAsGone(GetBaowuPeople))
            return;
        give(SelectBaowu, GetBaowuPeople);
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
    Object SelectObj;
};

const engine::Registration<Window> registration{"BaowuWindowClass",
                                                {{"clickBlueButton", &Window::clickBlueButton},
                                                 {"clickRedButton", &Window::clickRedButton},
                                                 {"clickFenjieButton", &Window::clickFenjieButton},
                                                 {"ComfirmFenjie", &Window::ComfirmFenjie},
                                                 {"clickHolder", &Window::clickHolder}}};

} // namespace
} // namespace BaowuWindowClass
