/*
 * Handles the two answers to the tutorial question. Both store the choice in game().openTutorial
 * and close the window; accepting also queues four lines of speech, opens the speech window and
 * adds the first tutorial task.
 */
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "tasks/rules/tutorial.h"
#include "tasks/windows/guide.h"

/// The question that ends the founding of a family: with the tutorial, or without?
namespace openTutorialWindowClass {
namespace {

void openTutorial() {
    game().openTutorial = true;
    closeButtonClass::closeButtonFuncStatic();
    peopleWindowClass::addNewPeopleSay(
        {trans(game().playerBase) + LanguageData::blankTrans() + trans("是个好地方，这里就是你一切的起点了"),
         "在商界，每个人的梦想都是成为震古烁今的<color=#986A4F>瀚岚商尊</color>，这是天下商界的至尊头衔，也是我们的终极目标",
         "虽然你有很大的梦想，但是一开始我们还是需要脚踏实地，从一名伙计干起",
         "我给你安排了一系列教程，可以在左边的任务列表里查看，我把完成每一项任务的方法都写在了里面"});
    peopleWindowClass::openPeopleWindow();
    TutorialTaskClass::AddNewTask(TutorialRecordEnum::BuyZaiju);
    // Left as an event in the session's queue instead of being carried out here, while the window
    // is closing and the speech opening.
    session().events.emplace_back(event::PointAtGuide{});
}

void closeTutorial() {
    game().openTutorial = false;
    closeButtonClass::closeButtonFuncStatic();
}

const engine::GlobalHandlers handlers{{"openTutorialWindowClass::openTutorial", openTutorial},
                                      {"openTutorialWindowClass::closeTutorial", closeTutorial}};

} // namespace
} // namespace openTutorialWindowClass
