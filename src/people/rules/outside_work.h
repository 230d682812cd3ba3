#pragma once

#include "core/state/record.h"

/// The adults who hold no post, and so earn their keep elsewhere. Nobody works while pregnant.
RecordList outsideWorkers();
/// What a worker brings home in a month.
int outsideIncome(const Record& worker);

namespace timeAddOne {

struct OutsideWork {
    int totalEarnMoney = 0;
    int peopleCount = 0;
};

/// What the adults without a post earn in a month. Also brings `GameData::totalWugongIncome` up to date.
OutsideWork calWugongTotalIncome();

} // namespace timeAddOne
