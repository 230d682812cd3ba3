#pragma once

#include <stdexcept>
#include <string>

struct GameData;

/// A save that reads whole but holds a game that cannot be played: a number out of its range, a name or an ID that
/// nothing answers to, a record without a key that the rules require, or a value of another kind than its key's.
class ImpossibleGame : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `ImpossibleGame` unless every rule can take the game as it stands, once the loader has completed what older
/// saves lack. Only what the rules index by, divide by or look up is checked; odd but harmless values pass.
void checkPlayable(const GameData& data);

/// Throws `ImpossibleGame` unless the game is within the bounds of a file, as the writer checks them, and stays within
/// them through what the turn of the year and a new head add: the affinity maps, n² entries in all, the lists of the
/// years and the heads, and the living members' stories. What the load completes can take a file that was within them
/// past them, and then every save would fail: this is checked on the game as the load leaves it, at a cost of a save
/// without the writing.
void checkSavable(const GameData& data);

/// The bytes of the game as a save, once it has passed `checkPlayable` and `checkSavable`: what the load would refuse
/// throws `ImpossibleGame` and is never written.
std::string checkedSave(const GameData& data);

/// The game in a slot, read and checked. A file that cannot be read throws as `storage::readSlot` does; an impossible
/// game throws `ImpossibleGame`.
GameData readPlayableSlot(int slot);
