#pragma once

#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"

#include <cstdint>

namespace timeAddOne {
/// The staff's wages for a month, which the month's end pays.
inline int calTotalStaffSalary() {
    std::int64_t total = 0;
    for (const Record& employee : game().staffData)
        total += employee.get(person::salary);
    return toInt(total);
}
} // namespace timeAddOne

namespace GlobalStuffClass {
/// The staff's wages for a month: the very sum that the month's end pays.
inline int CalTotalStuffCost() {
    return timeAddOne::calTotalStaffSalary();
}
} // namespace GlobalStuffClass
