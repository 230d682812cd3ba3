#pragma once

#include "engine/scene/object.h"
#include "people/rules/crew.h"

namespace peopleChangeWindowClass {

/// Shows the dialog `window`, which lies inside the older crew window, for one kind of crew.
void open(engine::Object window, staffType kind);

} // namespace peopleChangeWindowClass
