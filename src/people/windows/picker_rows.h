#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

/// The lines of the person picker, in its present mode and on its present page.
namespace choosePeopleWindowClass {

engine::Object rowTemplate();
void fillRow(engine::Object row, const Record& someone);

} // namespace choosePeopleWindowClass
