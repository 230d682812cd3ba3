/*
 * Works out what the caravan's vehicles carry, how fast they go and how they wear, reading the
 * slots in the game state afresh on each call. Condition drives most of it: travel lowers it
 * through the wear check, mending raises it up to the cap, and below the repair threshold the load
 * falls in bands. The setters of a record work through a const reference, so functions that take a
 * vehicle as const may still change it.
 */
#include "travel/rules/vehicles.h"

#include "core/rules/header.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/vehicle.h"
#include "people/rules/team_posts.h"
#include "travel/rules/team_props.h"

#include <algorithm>

namespace ZaijuWindowClass {
namespace {

constexpr float nominalCondition = 100;
/// Map units for each point of wear.
constexpr float wearDistance = staticData::KMMinuOneZaijuStatu / staticData::OneMapDistanceKM;

// A vehicle in this condition or better keeps this share of its base load, unless an earlier band
// already matched.
struct WornLoad {
    float fromCondition;
    float share;
};
// Must stay in falling order, since the first band that fits is taken. Condition 35 fails 40 and
// meets 30, so the share is 0.7.
constexpr std::array<WornLoad, 5> wornLoads{{{40, 0.9f}, {30, 0.7f}, {20, 0.5f}, {10, 0.3f}, {0, 0.1f}}};

// Looked up on each call, so gaining or losing the prop moves the cap of all vehicles at once.
float sandalwoodBonus() {
    return ownsProp(TeamPropEnum::Zitanmuche) ? TeamPropWindowClass::ZitanmucheEffect : 0;
}

// Leaves the highest level and the total distance unset; `newVehicle` adds them.
Record emptySlot() {
    Record slot;
    slot.set(vehicle::exist, false).set(vehicle::type, "Lv").set(vehicle::Lv, 0);
    slot.set(vehicle::statuMax, nominalCondition).set(vehicle::statu, nominalCondition);
    slot.set(vehicle::distanceRecord, 0.0f).set(vehicle::buyDate, game().date);
    return slot;
}

float wearPerStep() {
    return 1 - TeamPositionClass::GongjiangEffect();
}

// Distance adds up over calls until it reaches `wearDistance`. The counter then starts again from
// zero, so one call takes at most one step of condition however long the stretch was.
void wear(const Record& cart, float distance) {
    cart.add(vehicle::distanceRecord, distance);
    cart.add(vehicle::TotalDistance, distance);
    if (cart.get(vehicle::distanceRecord) < wearDistance)
        return;
    cart.set(vehicle::distanceRecord, 0.0f);
    cart.set(vehicle::statu, std::max(cart.get(vehicle::statu) - wearPerStep(), 0.0f));
}

} // namespace

int returnZaijuLoad(std::string_view type, int NowLv) {
    const VehicleType kind = vehicleType(type);
    return kind.baseLoad + kind.loadPerLevel * NowLv;
}

float returnZaijuSpeed(std::string_view type) {
    return vehicleType(type).speed;
}

std::string returnZaijuName(std::string_view type) {
    const std::string_view name = vehicleType(type).name;
    return name.empty() ? std::string() : trans(name);
}

int calOwnZaijuNum() {
    return static_cast<int>(ownedVehicles().size());
}

// Only adds slots and never removes any. The check with distance 0 adds no travel but still gives
// the repair warning and refreshes the display.
void ZaijuDataInit() {
    while (std::ssize(game().ZaijuData) < calZaijuMax())
        game().ZaijuData.push_back(emptySlot());
    ZaijuStatuCheck(0);
}

Record newVehicle(std::string_view type, int maxLevel) {
    const Record cart = emptySlot();
    cart.set(vehicle::exist, true).set(vehicle::type, std::string(type)).set(vehicle::LvMax, maxLevel);
    // The cap reads `statuMax`, which `emptySlot` has set. With the sandalwood prop a new vehicle
    // therefore starts above 100.
    cart.set(vehicle::statu, conditionCap(cart)).set(vehicle::TotalDistance, 0.0f);
    return cart;
}

// From the threshold up the full load counts. At exactly 0 no band applies, not even the last, and
// the vehicle carries nothing.
int StatuToLoad(const Record& cart, int baseLoad) {
    if (!needsRepair(cart))
        return baseLoad;
    const float condition = cart.get(vehicle::statu);
    for (const WornLoad& worn : wornLoads)
        if (condition > 0 && condition >= worn.fromCondition)
            return toInt(worn.share * static_cast<float>(baseLoad));
    return 0;
}

float CalLoadBonus() {
    return MathClass::FloatPointNums(GetTeamData::TotalShangxue() / ShangxueEffectLoad, 2);
}

// The percentages are added together before they multiply: a load of 300 with 10 from the basket
// and 5 from skill gives 300 * 1.15 = 345.
int calLoadMax() {
    float load = game().bossID != 0 ? GetTeamData::TotalTige() : 0;
    for (const Record& cart : ownedVehicles())
        load += static_cast<float>(StatuToLoad(cart, returnZaijuLoad(cart.get(vehicle::type), cart.get(vehicle::Lv))));
    const float basket = ownsProp(TeamPropEnum::Beilou) ? TeamPropWindowClass::BeilouEffect : 0;
    return toInt(MathClass::FloatPointNums(load * ((basket + CalLoadBonus() + 100) / 100), 0));
}

float CalZaijuAveSpeed() {
    const RecordList owned = ownedVehicles();
    // Also keeps the mean below from dividing by zero.
    if (owned.empty())
        return 1;
    float total = 0;
    for (const Record& cart : owned)
        total += returnZaijuSpeed(cart.get(vehicle::type));
    return MathClass::FloatPointNums(total / static_cast<float>(owned.size()), 2);
}

float conditionCap(const Record& cart) {
    return cart.get(vehicle::statuMax) + sandalwoodBonus();
}

bool needsRepair(const Record& cart) {
    return cart.get(vehicle::statu) < repairThreshold;
}

void ZaijuStatuCheck(float MoveDistance) {
    const RecordList owned = ownedVehicles();
    for (const Record& cart : owned)
        wear(cart, MoveDistance);
    // Asked once after all have worn, so several worn vehicles give a single message.
    if (std::ranges::any_of(owned, needsRepair))
        notices::sideMessage(trans("有载具需要修理了，商队最大载重量下降"));
    UIClass::RefreshUITopRight();
}

void ZaijuStatuValueChange(const Record& cart, int ChangeValue) {
    const float changed = cart.get(vehicle::statu) + static_cast<float>(ChangeValue);
    // Held between 0 and the cap: 90 mended by 30 under a cap of 100 ends at 100.
    cart.set(vehicle::statu, std::max(std::min(changed, conditionCap(cart)), 0.0f));
    UIClass::RefreshUITopRight();
}

void AllZaijuStatuValueChange(int ChangeValue) {
    for (const Record& slot : vehicleSlots())
        ZaijuStatuValueChange(slot, ChangeValue);
}

int returnZaijuStatuMin() {
    float lowest = noVehicleCondition;
    for (const Record& cart : ownedVehicles())
        lowest = std::min(lowest, cart.get(vehicle::statu));
    return toInt(lowest);
}

int returnZaijuSpeeNeedXiuli() {
    return static_cast<int>(std::ranges::count_if(ownedVehicles(), needsRepair));
}

} // namespace ZaijuWindowClass
