#pragma once

/// Odd jobs: the sure income when the money is gone.
namespace earnMoneyClass {

inline constexpr int jobDays = 15;
inline constexpr float jobFatigue = 10;

/// The wage of one job, which grows with the title.
int returnDagongIncome();
/// Pays the wage, and the fame. The job's `jobDays` then pass, which the clock lets them do, and then it tires the
/// caravan (`tireFromJob`).
void settleJob();
/// The fatigue of the job, once its days have passed. It may collapse the caravan, which closes every window.
void tireFromJob();

} // namespace earnMoneyClass
