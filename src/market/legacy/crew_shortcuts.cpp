/*
 * Button handlers climb from the pressed button to its market window and pass that to operations
 * that change the crew, then redraw the window. Dismissal takes one of two paths: at once when the
 * caravan is empty, or through a confirmation panel when it holds goods.
 */
#include "market/legacy/crew_shortcuts.h"

#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "market/rules/crew_cargo.h"

namespace shichangBuyWindowClass {
namespace {

// Queues the mentor's lines before opening the window that speaks them, then opens up city
// investment. `firstInvestFinger` also makes investing free while the tutorial is on, through
// `isInvestmentFree`.
void leadOnToInvesting() {
    peopleWindowClass::addNewPeopleSay(
        {"遣散了商队之后，我们在移动的时候就<color=#986A4F>没有成本</color>，大大节约了银两",
         "现在让我们回到根据地，学习如何<color=#986A4F>投资城市</color>吧"});
    session().notices.peopleWindow.afterPeopleSay = AfterDialogue::none;
    peopleWindowClass::openPeopleWindow();
    game().firstInvestFinger = true;
    game().cityInvestMenuLock = false;
}

/// A handler for a button that lies two levels below its market window.
template <void (*operation)(engine::Object)>
void onItsMarket(engine::Object button) {
    operation(button.parent().parent());
}

const engine::GlobalHandlers handlers{
    {"shichangBuyWindowClass::shichangMaxTeam", onItsMarket<shichangMaxTeam>},
    {"shichangBuyWindowClass::shichangZeroTeam", onItsMarket<shichangZeroTeam>},
    {"shichangBuyWindowClass::shichangCleanTeamWithGood", onItsMarket<shichangCleanTeamWithGood>},
};

} // namespace

void shichangMaxTeam(engine::Object currentWindow) {
    teamWindowClass::maxTeamFunc();
    Refresh(currentWindow);
}

void shichangZeroTeam(engine::Object currentWindow) {
    if (game().playerGoodsData.empty())
        shichangCleanStaff(currentWindow);
    else
        windowManagerClass::onlyOpenNewWindow(currentWindow["comfirmWindow"]);
}

void shichangCleanTeamWithGood(engine::Object currentWindow) {
    // `cleanStaff` also drops whatever cargo exceeds the load that is left.
    peopleChangeWindowClass::cleanStaff(staffType::staff);
    backButtonClass::backButtonStatic();
    Refresh(currentWindow);
}

void shichangCleanStaff(engine::Object currentWindow) {
    peopleChangeWindowClass::cleanStaff(staffType::staff);
    Refresh(currentWindow);
    // The exchange runs first, so the flag is used up by the first call even when `version1_0_6`
    // is false.
    if (std::exchange(game().firstZeroTeam, false) && game().version1_0_6)
        leadOnToInvesting();
}

} // namespace shichangBuyWindowClass
