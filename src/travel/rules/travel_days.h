#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string_view>

/// How far the cities are, as the lists tell it.
namespace whereBuyWinClass {

/// The days to a node by the roads that the caravan would take, or none if there is no such way.
std::optional<int> daysByCaravan(engine::Vec3 from, engine::Vec3 to);
/// The same by land alone, even for a caravan with a boat.
std::optional<int> daysByLand(engine::Vec3 from, engine::Vec3 to);

/// `daysByCaravan`, but 1 where there is no way.
int calNeedDay(engine::Vec3 playerNowPos, engine::Vec3 playerTargetPos);

/// Whether the caravan has the prop that the islands, the desert or the high plateau call for.
bool CanArrive(std::string_view CityName);

} // namespace whereBuyWinClass
