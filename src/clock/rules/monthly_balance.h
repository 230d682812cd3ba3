#pragma once

#include <cstdint>

/// A forecast of one month's costs and income, as of the last `dailyCost`. It moves no money.
namespace dailyCostClass {

inline int totalSalary = 0;
inline int totalEduCost = 0;
inline std::int64_t firmUpkeep = 0;
inline int aidCost = 0;
inline std::int64_t totalCostAll = 0;
inline int outsideWork = 0;
inline std::int64_t commission = 0;
inline std::int64_t totalBalance = 0;

void dailyCost();

} // namespace dailyCostClass
