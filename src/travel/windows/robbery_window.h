#pragma once

namespace robWindowClass {
/// Closes whatever is open and puts the robbers' demand to the player, who cannot leave without an answer.
void confrontPlayer();
/// Whether the robbers' window, its fight or the cargo looked at from it is showing: the robbers wait for an answer.
bool awaitsAnswer();
} // namespace robWindowClass
