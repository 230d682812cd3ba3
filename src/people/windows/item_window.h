#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

namespace DaojuWindowClass {

/// What the item window is opened for.
struct ItemArgs {
    /// Only shows what is held. Otherwise it gives items to `PeopleData`.
    bool View = true;
    Record PeopleData;
};

/// Hides `from`, if there is one, and shows the items; Back returns to it.
void open(engine::Object from, ItemArgs args);

} // namespace DaojuWindowClass
