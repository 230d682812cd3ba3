#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

/// For the picker: goes on to the choice of a matchmaker for `member`, if the mansion has room for a spouse.
void beginMatchmaking(engine::Object picker, const Record& member);
