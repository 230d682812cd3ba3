#pragma once

#include "engine/scene/object.h"

/// What the person picker's buttons do with the selected person.
namespace choosePeopleWindowClass {

/// The choose button. It asks first when the post has a holder.
void preChooseButtonFunc(engine::Object picker);
/// Makes the appointment and leaves the picker.
void chooseButtonFunc(engine::Object picker);
/// Vacates the mode's post and leaves the picker.
void removeButtonFunc();

} // namespace choosePeopleWindowClass
