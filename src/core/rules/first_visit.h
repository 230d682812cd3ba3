#pragma once

#include "core/rules/list_tools.h"
#include "core/state/game_data.h"

/// Whether the mentor should introduce this window now. True once for each window, and only while the tutorial is on.
[[nodiscard]] inline bool takeFirstVisit(std::string_view window) {
    if (!game().openTutorial || listToolClass::listContainString(game().WindowRecordList_2_0, window))
        return false;
    game().WindowRecordList_2_0.emplace_back(window);
    return true;
}
