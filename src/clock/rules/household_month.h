#pragma once

// What the calendar brings the family and the staff.
namespace timeAddOne {

/// Lets the first pregnancy end in a birth, if it is due on `date`.
void checkHuaiyun(int date);

/// Pays that in, and logs it under the month of `date`.
void calWugongIncome(int date);

/// Pays the wages, whatever the balance.
void calStaffSalary();

} // namespace timeAddOne
