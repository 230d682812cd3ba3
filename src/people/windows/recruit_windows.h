#pragma once

#include "engine/scene/object.h"
#include "people/rules/inn.h"

namespace KezhanZhaomuWindowClass {

/// Shows the notice for a call for staff at the inn of `args.city`, over `from`, which it hides.
void open(engine::Object from, const RecruitArgs& args);

} // namespace KezhanZhaomuWindowClass

namespace recrutingWindowClass {

/// Shows the recruits of a paid call once nothing else is showing, if a message closed the wait for them or their
/// picker before the player left it.
void resumeIfLost();

} // namespace recrutingWindowClass
