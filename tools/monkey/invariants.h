#pragma once

// What must hold in any game, whatever the player has done. Each check throws a `play::Failure`.
namespace monkey {

/// Counts are not negative, nobody holds two posts, and no firms control more than a market holds.
void checkState();
/// On the bare map, the family has a living head.
void checkHead();
/// The game passes the load's checks, and written to a slot and read again, it is the same game.
void checkSave();

} // namespace monkey
