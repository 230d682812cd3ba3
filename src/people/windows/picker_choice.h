#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"
#include "people/windows/picker.h"

/// What the person picker's buttons do with the selected person, `choosePeople`.
namespace choosePeopleWindowClass {

/// The choose button. It asks first when the post has a holder.
void preChooseButtonFunc(engine::Object picker, const PickerArgs& args, Record& choosePeople);
/// Makes the appointment and leaves the picker.
void chooseButtonFunc(engine::Object picker, const PickerArgs& args, Record& choosePeople);
/// Vacates the mode's post and leaves the picker.
void removeButtonFunc(const PickerArgs& args);

} // namespace choosePeopleWindowClass
