#pragma once

#include "core/state/session/clock.h"

/// A forecast of one month's costs and income, which it keeps in `session().clock.dailyCost`. It moves no money.
namespace dailyCostClass {

/// Works the forecast out now.
void dailyCost();
/// The forecast, worked out again first if what it sums has changed since (`recountMonthlyBalance`).
const ClockSession::MonthlyBalance& forecast();

} // namespace dailyCostClass
