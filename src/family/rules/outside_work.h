#pragma once

#include "core/state/record.h"

/// The adults who hold no post, and so earn their keep elsewhere. Nobody works while pregnant.
RecordList outsideWorkers();
/// What a worker brings home in a month.
int outsideIncome(const Record& worker);
