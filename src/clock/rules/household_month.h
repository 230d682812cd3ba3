#pragma once

// What the calendar brings the family and the staff.
namespace timeAddOne {

/// Lets the first pregnancy end in a birth, if it is due on `date`.
void checkHuaiyun(int date);

struct OutsideWork {
    int totalEarnMoney = 0;
    int peopleCount = 0;
};

/// What the adults without a post earn in a month. Also brings `GameData::totalWugongIncome` up to date.
OutsideWork calWugongTotalIncome();
/// Pays that in, and logs it under the month of `date`.
void calWugongIncome(int date);

int calTotalStaffSalary();
/// Pays the wages, whatever the balance.
void calStaffSalary();

} // namespace timeAddOne
