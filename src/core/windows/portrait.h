#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

namespace DisplayProfile {

/// Shows a person, as they look today, in the `<portrait>` that is the child "profile" of `gameObject`.
/// Someone who has no face yet is given one for life.
void display(engine::Object gameObject, const Record& peopleData);

} // namespace DisplayProfile
