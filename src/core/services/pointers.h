#pragma once

#include "engine/scene/object.h"

/// Which way the tutorial's hand points.
enum class Pointing { up, right, down };

namespace toolClass {

/// Puts the tutorial's pointer on an object, unless it has one. `worldPos` says that the object is a map node.
void addFinger(engine::Object fatherNode, bool worldPos = false, Pointing direction = Pointing::up);
void destoryFinger(engine::Object fatherNode, bool worldPos = false);

/// Takes the move-here button off a map node, if it has one.
void destoryMoveButton(engine::Object fatherNode);

} // namespace toolClass

/// The menu's buttons that the tutorial points at; none while they are hidden.
namespace menuFatherNodeClass {
engine::Object returnGoodMenu();
engine::Object returnRenwuMenu();
engine::Object returnFamilyMenu();
engine::Object returnTeamMenu();
engine::Object returnStaffMenu();
} // namespace menuFatherNodeClass
