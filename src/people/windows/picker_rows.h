#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"
#include "people/rules/picker_modes.h"

/// The lines of the person picker, in its present mode and on its present page.
namespace choosePeopleWindowClass {

engine::Object rowTemplate(const PickerMode& mode, int page);
void fillRow(engine::Object row, const Record& someone, const PickerMode& mode, int page);

} // namespace choosePeopleWindowClass
