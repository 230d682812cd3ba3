/*
 * Runs the tutorial as a chain of accepted tasks, one for each step. A report from the game comes
 * in through AddNewTutorialRecord, which checks that the tutorial is still running and that the
 * step is due. The step is then recorded, its afterword queued, its task removed and the next one
 * added. The length of TutorialRecordList marks the progress, and a step's enum value serves as
 * both its index and its task ID.
 */
#include "tasks/rules/tutorial.h"

#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_record.h"
#include "tasks/rules/tutorial_script.h"

#include <fmt/format.h>

namespace {

constexpr int stepCount = enumCount<TutorialRecordEnum>;

} // namespace

namespace ENumTool {

TutorialRecordEnum ReturnTutorialRecordEnumByIndex(int indexToRetrieve) {
    // An index outside the range falls back to 0, so a result can be used on the lessons array,
    // which has stepCount entries.
    return static_cast<TutorialRecordEnum>(indexToRetrieve >= 0 && indexToRetrieve < stepCount ? indexToRetrieve : 0);
}

int FindIndexInTutorialRecordEnum(TutorialRecordEnum enumValueToFind) {
    return static_cast<int>(ReturnTutorialRecordEnumByIndex(static_cast<int>(enumValueToFind)));
}

} // namespace ENumTool

namespace TutorialTaskClass {
namespace {

bool holdsTutorialTask() {
    return !findRecord(game().RenwuData2_0, task::Type, enumName(RenwuTypeEnum::Tutorial)).empty();
}

// With three steps recorded, only the step of index 3 is due. Earlier steps reported again and
// later ones reported early are ignored.
bool isDue(TutorialRecordEnum step) {
    const StringList& done = game().TutorialRecordList;
    return std::ssize(done) == static_cast<int>(step) && !listToolClass::listContainString(done, enumName(step));
}

void advancePast(TutorialRecordEnum step) {
    game().TutorialRecordList.emplace_back(enumName(step));
    const int index = ENumTool::FindIndexInTutorialRecordEnum(step);
    // Fetched before RemoveTask, since the lookup by ID would find nothing afterwards.
    const Record finished = FindRenwuByID(index);
    for (const std::string& line : finished.get(task::PeopleSayList))
        notices::queueSpeech(line);
    RemoveTask(index);
    // The last step adds no successor, so the next report finds no tutorial task and closes the
    // tutorial.
    if (index + 1 < stepCount)
        AddNewTask(ENumTool::ReturnTutorialRecordEnumByIndex(index + 1));
    notices::showDialogue();
}

} // namespace

// Nothing here sets openTutorial back to true, so a tutorial that has ended ignores all later
// reports.
void AddNewTutorialRecord(TutorialRecordEnum Value) {
    // This is how the tutorial ends, after its last step or once its task has been abandoned.
    game().openTutorial = game().openTutorial && holdsTutorialTask();
    if (game().openTutorial && isDue(Value))
        advancePast(Value);
}

void AddNewTask(TutorialRecordEnum Value) {
    const int index = ENumTool::FindIndexInTutorialRecordEnum(Value);
    const Lesson& lesson = lessons.at(index);
    // The title counts from 1 while the ID counts from 0: index 0 is shown as step 1.
    GeneraRenwuClass2_0::AddNewRenwuDic(
        game().RenwuData2_0, {.TaskName = trans(lesson.title) + fmt::format("({0}/{1})", index + 1, stepCount),
                              .RenwuType = RenwuTypeEnum::Tutorial,
                              .TargetCityName = game().playerBase,
                              .TaskText = trans(lesson.instruction),
                              .PeopleSayList = lesson.afterword,
                              .ID = index});
    session().events.emplace_back(event::TasksChanged{});
}

Record FindRenwuByID(int InputID) {
    // A record without an ID counts as noID. Pass a step's index, because -1 would match the first
    // ordinary task.
    for (const Record& accepted : game().RenwuData2_0)
        if ((accepted.has(task::ID) ? accepted.get(task::ID) : tasks::noID) == InputID)
            return accepted;
    return {};
}

void RemoveTask(int InputID) {
    tasks::drop(FindRenwuByID(InputID));
}

} // namespace TutorialTaskClass
