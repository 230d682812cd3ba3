#pragma once

#include "core/state/record.h"

/// Who may become the next head: the adults of the living family who have never been head.
RecordList possibleHeirs();
