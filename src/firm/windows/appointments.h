#pragma once

// The firm's ways into the windows about people.

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"
#include "engine/scene/object.h"

namespace firmTool {

/// Opens a person's page over the present window.
void showPerson(const Record& person);
/// Goes from a window to the person picker, to fill a post. Back returns to the window.
void pickPersonFor(choosePeopleTypeEnum post, engine::Object from);

} // namespace firmTool
