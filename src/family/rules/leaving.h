#pragma once

#include "core/state/record.h"

/// A retired member stays in the register, but holds no post and takes no room in the mansion.
void retireMember(const Record& member);
/// Sends a member away for good, which the whole family holds against the head. Queues an alert.
void expelMember(const Record& member);
