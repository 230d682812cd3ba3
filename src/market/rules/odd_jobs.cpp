/*
 * Splits a job into two calls, pay first and fatigue later, because the job's days pass between
 * them. One wage figure feeds the running total, the message and the cash, so the three agree.
 */
#include "market/rules/odd_jobs.h"

#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "travel/rules/fatigue.h"

namespace earnMoneyClass {

int returnDagongIncome() {
    constexpr float wagePerTitle = 200;
    // Title 0 adds 2 * 200 = 400 to `dagongIncome`, and title 3 adds 1000.
    return toInt(staticData::dagongIncome + static_cast<float>(game().title + 2) * wagePerTitle);
}

void settleJob() {
    const int wage = returnDagongIncome();
    game().dagongTotalIncome = saturatingAdd(game().dagongTotalIncome, wage);
    notices::sideMessage(trans("打工获得{Value}文", {{"Value", toolClass::returnShortMoney(wage)}}));
    toolClass::addMoney(wage, moneyType::daGong);
    fameClass::changeFame(1);
}

void tireFromJob() {
    playerMoveClass::PilaoChange(jobFatigue);
}

} // namespace earnMoneyClass
