#pragma once

#include "core/state/follow_ups.h"

namespace app {

/// What happens once the last queued alert is closed, for the codes that lead to another window.
void runAfterAlert(AfterAlert code);

/// What happens once the last queued dialogue page is turned, for the codes that lead to another window.
void runAfterDialogue(AfterDialogue code);

} // namespace app
