#pragma once

// In the earlier firm system a branch ran caravans of its own, which rose in level up to the level of the branch.

#include "core/state/record.h"

namespace checkFirmMonthlyClass {

/// The month of the caravans of one city's branch, or of "all": they gain a level, or lose one without `plus`, and
/// earn commission and fame. With `onlyUpdateDisplay`, shares and counts are brought up to date but nothing is earned.
void checkFirmMonthly(std::string_view targetCity, bool plus, bool onlyUpdateDisplay);

/// The monthly commission of all branches' caravans, which is also stored.
int calTotalYongjin();

/// What a branch's caravans take in a month, before commission.
int caravanTakings(const Record& selfFirmData);

} // namespace checkFirmMonthlyClass

namespace upgradeFirmWindowClass {

/// What it takes to raise a branch from its level to another.
struct UpgradePrice {
    int money = 0;
    int fame = 0;
};

UpgradePrice priceOfLevel(std::string_view cityName, int level);
/// Pays that price and raises the branch, which gives its caravans room to grow again.
void upgradeBranch(std::string_view cityName, int level);

} // namespace upgradeFirmWindowClass
