#pragma once

#include "core/state/record.h"

/// All branch managers at once.
namespace ZhangguiCaozuoWindowClass {

/// The sum of the three abilities that a manager needs.
int getPeopleTotalAblity(const Record& people);

void dismissAllManagers();
/// Gives the branches without a manager to those without a post, the ablest to the largest market. False if there is
/// nobody to give them to.
bool fillVacantBranches();

} // namespace ZhangguiCaozuoWindowClass
