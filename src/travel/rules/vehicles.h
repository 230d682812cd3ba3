#pragma once

#include "core/rules/vehicle_values.h"
#include "core/state/record.h"

#include <string>
#include <string_view>

/// The caravan's vehicles: their slots, what they carry, and how they wear. Nothing here is cached.
namespace ZaijuWindowClass {

/// The points of the leaders' business skill that give one percent more load.
inline constexpr float ShangxueEffectLoad = 5;
/// Below this condition a vehicle carries less.
inline constexpr float repairThreshold = 50;
/// The lowest condition of a caravan without vehicles.
inline constexpr int noVehicleCondition = 999;

/// What a kind carries at a level, in good repair.
int returnZaijuLoad(std::string_view type, int NowLv);
/// How fast a kind goes.
float returnZaijuSpeed(std::string_view type);
/// A kind's name in the current language.
std::string returnZaijuName(std::string_view type);

/// How many there are of those.
int calOwnZaijuNum();
/// Tops the slots up to the number that the title allows.
void ZaijuDataInit();
/// A vehicle as it leaves the post station today.
Record newVehicle(std::string_view type, int maxLevel);

/// What is left of `baseLoad` in the vehicle's condition.
int StatuToLoad(const Record& cart, int baseLoad);
/// The percentage by which the leaders' business skill raises the load.
float CalLoadBonus();
/// The most that the caravan carries: its leaders and its vehicles, with all bonuses.
int calLoadMax();
/// The mean speed of the vehicles; 1 on foot.
float CalZaijuAveSpeed();

/// The condition to which the vehicle can be repaired.
float conditionCap(const Record& cart);
/// Whether it is worn so far that it carries less.
bool needsRepair(const Record& cart);
/// Wears the vehicles by a stretch of travel, in map units, and warns if any needs repair.
void ZaijuStatuCheck(float MoveDistance);
/// Mends or damages a vehicle, within its limits.
void ZaijuStatuValueChange(const Record& cart, int ChangeValue);
/// The same for every slot.
void AllZaijuStatuValueChange(int ChangeValue);
/// The condition of the most worn vehicle, or `noVehicleCondition`.
int returnZaijuStatuMin();
/// How many vehicles need repair.
int returnZaijuSpeeNeedXiuli();

} // namespace ZaijuWindowClass
