#pragma once

#include "core/state/game_data.h"

/// A game of the size that a century of play reaches: 300 people, every city with its market, firms and task board,
/// five rivals and full histories. It is the same at every call. Its figures are plausible, but no rule produced them.
GameData lateGame();

/// The game that the benchmarks of a late game measure: the save file that `QUELLMARK_BENCH_SAVE` names, or else
/// `lateGame()`. A file that cannot be read ends the run.
GameData measuredGame();
