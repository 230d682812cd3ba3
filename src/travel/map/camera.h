#pragma once

#include "core/state/map_state.h"

namespace cameraControl {

/// Moves the camera toward a point, as far as its bounds allow; with a `time` of 0, at once.
void CameraTweenMove(float posX, float posY, float time);
void CameraMoveToCity(std::string_view CityName);

/// Makes the camera stick to the caravan, or let go of it.
void followPlayerFunc();
/// Glides to the caravan.
void findPlayer();
/// Jumps to the caravan, wherever it is.
void centreOnCaravan();

/// Pans by the movement keys.
void panWithKeys();
void stopPanning();

} // namespace cameraControl

namespace KeyBoardCheck {
bool IsAnyMovementKeyPressed();
} // namespace KeyBoardCheck
