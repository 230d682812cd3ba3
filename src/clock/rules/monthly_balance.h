#pragma once

/// A forecast of one month's costs and income, which it keeps in `session().clock.dailyCost`. It moves no money.
namespace dailyCostClass {

void dailyCost();

} // namespace dailyCostClass
