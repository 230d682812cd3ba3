#pragma once

#include "core/state/record.h"

#include <string_view>

// How a task gets from a city's board into the player's list, and out of it again unfinished.
namespace tasks {

/// The tutorial's task counts too.
inline constexpr std::size_t mostAccepted = 5;

/// What a city offers; nothing in the capital.
RecordList boardOf(std::string_view cityName);
/// Takes a task off the board of the city that gave it, if it is still there.
void takeOffBoard(const Record& renwu);
/// Takes the tasks that the player holds off a city's board.
void pruneBoard(std::string_view cityName);

/// Refuses, with its alert, what may not be done while the player only looks at a city from afar.
[[nodiscard]] bool refusedWhileBrowsing();
/// Refuses, with its alert, what needs the caravan in the city in use.
[[nodiscard]] bool refusedAwayFromCity();
/// Adds a task of the city in use to the player's list. False, after an alert, if that is refused.
[[nodiscard]] bool accept(const Record& renwu);
/// Spends a voucher on new boards for all cities. False, after an alert, if that is refused.
[[nodiscard]] bool renewBoardsWithVoucher();
/// Takes a task out of the player's list, and out of the guide.
void drop(const Record& renwu);

} // namespace tasks
