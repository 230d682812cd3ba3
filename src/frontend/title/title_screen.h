#pragma once

// What a game that is being left tells the title is in `session().front.lasting`.
namespace CoverClass {
/// Starts or pauses the music of the title, which must be showing.
void setMusicPlaying(bool playing);

} // namespace CoverClass
