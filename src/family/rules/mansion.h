#pragma once

#include "core/state/record.h"

/// What a level of the mansion gives.
namespace returnFamilyMaxScaleClass {

/// How many members the family may have.
constexpr int returnFamilyMaxScale(int homeLv) {
    return 3 * homeLv + 1;
}

/// The fatigue that a day in the bedroom takes away.
constexpr int returnBedroomRecover(int homeLv) {
    return homeLv + 5;
}

/// How high study and city events can raise an ability.
constexpr int returnAttributeMax(int homeLv) {
    return 3 * homeLv + 30;
}

} // namespace returnFamilyMaxScaleClass

/// Building the mansion, a level at a time. Materials are deposited beforehand; the money is paid with the building.
namespace homeDataClass {

inline constexpr int homeLvMax = 24;

/// What it takes to reach the next level.
struct Need {
    int money = 0;
    std::string_view material1;
    std::string_view material2;
    int units = 0; ///< Of each material.

    /// Material 1 or 2.
    std::string_view material(int index) const { return index == 1 ? material1 : material2; }
};

/// The cost of going from `level` to the next. A level that has no next gives the cost of founding.
Need reutrnHomeNeed(int level);
/// The same for the level that the mansion has.
Need nextStep();

/// The units of material 1 or 2 that have been put toward the next level.
int deposited(int index);
/// The units of it that are still wanted.
int stillMissing(int index);
/// The most that can be deposited now: only the caravan's cargo counts.
int mostToDeposit(int index);
/// Moves units from the cargo to the building site, for good.
void deposit(int index, int units);

/// Pays for the next level and builds it. It refuses nothing.
void buildNextLevel();

} // namespace homeDataClass

namespace comfirmMoveWindowClass {

/// The price of moving the residence to a city.
int moveCost(std::string_view cityName);
/// Pays for the move. The mansion comes along, and so do the children, who get the best teacher of the new city.
void moveHome(std::string_view cityName);

} // namespace comfirmMoveWindowClass
