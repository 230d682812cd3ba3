/*
 * Sums wages, teaching, firm upkeep and aid into one cost, sets it against the income, and keeps
 * the result in the session. A stale flag decides whether a reader gets the kept figures or a new
 * sum.
 */
#include "clock/rules/monthly_balance.h"

#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "family/rules/wage_bill.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/firm_month.h"

void dailyCostClass::dailyCost() {
    session().clock.dailyCostStale = false;
    auto& [totalSalary, totalEduCost, firmUpkeep, aidCost, totalCostAll, outsideWork, commission, totalBalance] =
        session().clock.dailyCost;
    totalSalary = timeAddOne::calTotalStaffSalary();
    // The names bound above refer to the stored record itself, so the previous sum must be cleared
    // before the loop adds to it.
    totalEduCost = 0;
    for (const auto& [child, teacherLevel] : game().eduListID)
        totalEduCost += staticData::eduCostLv[teacherLevel];
    firmUpkeep = firmTool::TotalCityCost();
    aidCost = ShanghaoYuanzhuWindowClass::RetuanTotalCostMonth();
    totalCostAll = firmUpkeep + aidCost + totalSalary + totalEduCost;
    outsideWork = game().totalWugongIncome;
    commission = firmTool::TotalCityIncome();
    totalBalance = commission + outsideWork - totalCostAll;
}

const ClockSession::MonthlyBalance& dailyCostClass::forecast() {
    if (session().clock.dailyCostStale)
        dailyCost();
    return session().clock.dailyCost;
}
