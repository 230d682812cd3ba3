#pragma once

/// Odd jobs: the sure income when the money is gone.
namespace earnMoneyClass {

inline constexpr int jobDays = 15;
inline constexpr float jobFatigue = 10;

/// The wage of one job, which grows with the title.
int returnDagongIncome();
/// Pays the wage and lets the days pass. The fatigue may collapse the caravan, which closes every window.
void settleJob();

} // namespace earnMoneyClass
