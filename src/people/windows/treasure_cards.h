#pragma once

#include "engine/scene/object.h"

// How the treasure window and the exchange show a treasure.

/// Fills a "JiazuBaowuLine".
void fillTreasureLine(engine::Object line, std::string_view name);
/// Fills a `<treasure-details>`. With an empty name it asks the player to pick a treasure.
void showTreasureDetails(engine::Object details, std::string_view name);
/// Moves the selection's frame from the line `framed` to `line`, and remembers that one. Either may be none.
void moveTreasureFrame(engine::Object& framed, engine::Object line);
