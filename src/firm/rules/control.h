#pragma once

// Changes of control outside the monthly growth: starting and releasing a good, strategies and buy-outs.

#include "core/state/record.h"

namespace firmTool {

/// What it costs, once, to start controlling a good in a city.
int controlStartCost(std::string_view good);
/// Pays for that start. From the next month on, the good gains control and costs upkeep.
void startControl(const Record& playerEntry, std::string_view good);
/// Ends the growth and the upkeep. What has been gained stays.
void releaseControl(const Record& playerEntry, std::string_view good);

/// Queues the alert that a rival is barred from a city.
void reportBar(std::string_view cityName, std::string_view firm, int months);

/// Changes the control of one good in one city, within the free volume and not below 0. A decrease for any id but
/// "self" hits every rival there, and bars it from gaining in the city for `Month` months. The alerts that report the
/// change are queued but not opened; there are none if it is one of a series (`IsAllCelue`).
void AddZhangkong(std::string_view CityName, std::string_view GoodName, int ChangeValue, std::string_view FirmNameA,
                  bool IsAllCelue, int Month);

} // namespace firmTool
