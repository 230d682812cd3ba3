#pragma once

#include "core/state/game_data.h"

/// A game of the size that a century of play reaches: 300 people, every city with its market, firms and task board,
/// five rivals and full histories. It is the same at every call. Its figures are plausible, but no rule produced them.
GameData lateGame();
