#pragma once

// Who holds the firm's four offices and its branches: people in posts.

#include "core/rules/post_holders.h"
#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"

#include <string_view>

namespace GetFirmData {

/// The ID of whoever holds an office; 0 while it is vacant, or held by nobody alive.
int GaoguanID(choosePeopleTypeEnum Type);
/// The holder's record; empty while the office is vacant, so that every ability reads as 0.
Record officer(choosePeopleTypeEnum office);
/// Likewise for the manager of a city's branch.
Record branchManager(std::string_view cityName);

} // namespace GetFirmData
