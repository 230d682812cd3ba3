#pragma once

class Player;

/// Loads the measured game (see `measuredGame`) into a player as a load from the slot list would, and leaves it on
/// the bare map, paused, with what the load had to say put away and no autosave to disturb the figures.
void playMeasuredGame(Player& player);

/// The resident memory of this process, in MiB.
double residentMiB();
