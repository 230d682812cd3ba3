#pragma once

namespace timeAddOne {

/// Lets `day` days pass. The monthly and the yearly rules run at most once, however many days that is, and every
/// rule before the date is set still sees the old one.
void timeAddOneFunc(int day);

} // namespace timeAddOne
