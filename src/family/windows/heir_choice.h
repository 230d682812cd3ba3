#pragma once

/// The choice of an heir that the head's death forces on the player.
namespace heirChoice {

/// Opens the picker, which cannot be left, or ends the game if nobody can inherit.
void begin();
/// Starts over if the head is dead and nothing leads to the choice: the game was saved in between, or another message
/// took the place of the announcement.
void resumeIfLost();
/// Lets the picker be left again.
void unlockPicker();

} // namespace heirChoice
