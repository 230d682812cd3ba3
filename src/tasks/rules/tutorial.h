#pragma once

#include "core/state/enums/task_types.h"
#include "core/state/record.h"

/// Leads a new player through the steps of `TutorialRecordEnum`, each held as a task until it is done.
namespace TutorialTaskClass {

/// Reports that the player has done what a step asks. It is harmless at any time: only the step that is due counts.
void AddNewTutorialRecord(TutorialRecordEnum Value);

/// Puts a step's task into the player's list, however full that is.
void AddNewTask(TutorialRecordEnum Value);
/// The first accepted task with this ID, or a new empty record.
Record FindRenwuByID(int InputID);
/// Takes that task out of the list.
void RemoveTask(int InputID);

} // namespace TutorialTaskClass

namespace ENumTool {

/// The step at an index; the first for an index that has none.
TutorialRecordEnum ReturnTutorialRecordEnumByIndex(int indexToRetrieve);
/// The index of a step; 0 for a value that is none.
int FindIndexInTutorialRecordEnum(TutorialRecordEnum enumValueToFind);

} // namespace ENumTool
