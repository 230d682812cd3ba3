#pragma once

#include "core/state/record.h"

#include <string>
#include <string_view>

/// The first task generator. It writes lists by city rank, which no window shows any more.
namespace generaRenwuClass {

/// Replaces all the lists, with three tasks for each rank.
void refreshRenwu();
/// Appends one task to its rank's list. A village's `firstTask` is fixed by the home city.
void generaNewRenwu(std::string_view rank, bool firstTask);
/// A village; for a trader without a title, one near home.
std::string returnRandomCityName();
/// The fame that goes with a task's pay.
int fameFor(int money);

} // namespace generaRenwuClass

namespace GeneraRenwuClass2_0 {
/// Redraws the task board if it is showing.
void refreshRenwu();
} // namespace GeneraRenwuClass2_0
