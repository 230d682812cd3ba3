#pragma once

#include "clock/rules/household_month.h"

namespace GlobalStuffClass {
/// The staff's wages for a month: the very sum that the month's end pays.
inline int CalTotalStuffCost() {
    return timeAddOne::calTotalStaffSalary();
}
} // namespace GlobalStuffClass
