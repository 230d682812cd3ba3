#pragma once

#include <stdexcept>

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

/// The game in a slot, read and checked. A file that cannot be read throws as `storage::readSlot` does; an impossible
/// game throws `ImpossibleGame`.
GameData readPlayableSlot(int slot);
