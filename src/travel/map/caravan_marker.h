#pragma once

#include "engine/geometry.h"

/// The caravan on the map. Outside the game scene nothing is drawn.
namespace playerMoveClass {

/// Puts the figure where the game has the caravan.
void showCaravanPlace();

/// Standing still, it faces right.
void setWalking(bool walking);
void changeMoveDirection(engine::Vec3 nextPoint, engine::Vec3 nowPoint);

/// Dresses the figure by the head's title and sex.
void checkPeopleInitAnim();
/// Shows the cart if there is a vehicle, and loaded if there is cargo.
void checkLvStateInit();

} // namespace playerMoveClass
