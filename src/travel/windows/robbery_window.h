#pragma once

namespace robWindowClass {
/// Closes whatever is open and puts the robbers' demand to the player, who cannot leave without an answer.
void confrontPlayer();
} // namespace robWindowClass
