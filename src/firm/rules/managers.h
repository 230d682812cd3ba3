#pragma once

#include "core/state/record.h"

namespace SelfFirmWindowClass_2_0 {
/// The city whose branch is shown, and so the one for which the person picker appoints a manager.
inline std::string currentCityName;
} // namespace SelfFirmWindowClass_2_0

/// All branch managers at once.
namespace ZhangguiCaozuoWindowClass {

/// The sum of the three abilities that a manager needs.
int getPeopleTotalAblity(const Record& people);

void dismissAllManagers();
/// Gives the branches without a manager to those without a post, the ablest to the largest market. False if there is
/// nobody to give them to.
bool fillVacantBranches();

} // namespace ZhangguiCaozuoWindowClass
