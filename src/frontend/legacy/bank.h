#pragma once

/// The bank, which no city shows any more: a deposit that earns a drifting rate of interest.
namespace qianzhuangWindowClass {

/// Adds a month's interest to the deposit.
void calLixi();
/// Moves the monthly rate by up to a tenth of itself, in hundredths of a percent.
void rateChange();

} // namespace qianzhuangWindowClass
