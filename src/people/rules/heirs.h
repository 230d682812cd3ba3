#pragma once

#include "core/state/record.h"

/// Who may become the next head: the adults of the living family who have never been head.
RecordList possibleHeirs();

/// Adds the family's assets at a change of head to their history. Returns those at the change before, or 0.
float recordAssetsAtHandOver(float assets);
