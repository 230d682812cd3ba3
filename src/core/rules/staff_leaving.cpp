#include "core/rules/staff_leaving.h"

#include "core/rules/ability_values.h"
#include "core/rules/header.h"
#include "core/rules/post_holders.h"
#include "core/rules/treasure_holders.h"
#include "core/state/game_data.h"

#include <algorithm>

void dataToolClass::dismissEmployee(const Record& employee) {
    removeJob(employee, false);
    // Free by now, and never the head, the one who leaves has no post or caravan for the new abilities to reach.
    if (const Record holder = BaowuWindowClass::release(BaowuWindowClass::GetPeopleBaowu(employee)); !holder.empty())
        GlobalFamilyClass::recalAbilityValues(holder);
    std::erase(game().staffData, employee);
    dailyCostClass::recountMonthlyBalance();
}
