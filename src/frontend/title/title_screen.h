#pragma once

// What a game that is being left tells the title. The title clears both once it has read them.
namespace CoverClass {
inline bool fromGameScene = false;
/// The title is only passed through, on the way into the current slot.
inline bool onlyLoadGame = false;
/// The game left was a slot that could not be played. The title says so, and clears it.
inline bool damagedSlotLeft = false;
/// Starts or pauses the music of the title, which must be showing.
void setMusicPlaying(bool playing);

} // namespace CoverClass
