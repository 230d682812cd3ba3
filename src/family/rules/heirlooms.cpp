/*
 * Looks up what each heirloom does and raises its level in exchange for rare treasures. Position
 * ties the data together: an id's place in HeirloomList picks both its row in the effects table
 * and its paired treasure. raiseHeirloom takes the treasures, writes the new level and then calls
 * heirloomUpdate, which recomputes family abilities or caravan figures as the row directs.
 */
#include "family/rules/heirlooms.h"

#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "family/rules/heirloom_effects.h"
#include "family/rules/rare_treasures.h"
#include "market/rules/cargo.h"
#include "people/rules/abilities.h"
#include "people/rules/crew.h"

namespace HeirloomWindowClass {
namespace {

// Tells heirloomUpdate which figures go stale when the level changes; nothing means that it
// recomputes none.
enum class Bearing { family, caravan, nothing };

struct Effect {
    std::string_view label;
    // The int constants may initialise this float because they are compile-time values that a
    // float holds exactly.
    float perLevel;
    std::string_view unit;
    Bearing bearsOn;
};

/// In the order of `HeirloomList`.
constexpr std::array<Effect, HeirloomList.size()> effects{{
    {"全家族口才+", lunyuAdd, "", Bearing::family},
    {"全家族管理+", yuzhangAdd, "", Bearing::family},
    {"全家族魅力+", huafuAdd, "", Bearing::family},
    {"商队移动速度+", baomaAdd, "", Bearing::caravan},
    {"商队载货量+", shengsuoAdd, "", Bearing::caravan},
    {"商队砍价力+", suanpanAdd, "%", Bearing::caravan},
    {"商号成长率+", sinanAdd, "%", Bearing::nothing},
    {"商号佣金率+", jubaopenAdd, "%", Bearing::nothing},
    {"商号商誉率+", paibianAdd, "%", Bearing::nothing},
    {"家族平均寿命+", chongcaoAdd, "", Bearing::nothing},
}};

/// The length of the list for an id that is not in it.
std::size_t indexOf(std::string_view heirloomName) {
    return static_cast<std::size_t>(std::ranges::find(HeirloomList, heirloomName) - HeirloomList.begin());
}

} // namespace

int calHeirloomNum() {
    return static_cast<int>(
        std::ranges::count_if(game().heirLoomDic, [](const auto& owned) { return owned.second > 0; }));
}

StringList heirloomsNotOwned() {
    StringList names;
    for (const std::string_view name : HeirloomList)
        if (!game().heirLoomDic.contains(name))
            names.emplace_back(name);
    return names;
}

std::string_view pairedRareTreasure(std::string_view heirloomName) {
    return zhenBaoWindowClass::zhenBaoList.at(indexOf(heirloomName));
}

std::string returnHrirloomEffect(std::string_view heirloomName, int lv) {
    const std::size_t index = indexOf(heirloomName);
    if (index == effects.size())
        return "";
    const Effect& effect = effects.at(index);
    // suanpan at level 3 gives 0.5 × 3 = 1.5, followed by its unit, %.
    return trans(effect.label) + LanguageData::blankTrans() + numberText(effect.perLevel * static_cast<float>(lv)) +
           std::string(effect.unit);
}

std::string returnUnlockCondition(std::string_view /*heirloomName*/) {
    return trans("每5家首席商号可以任选1件传家宝");
}

void heirloomUpdate(std::string_view heirloomName) {
    // An unknown id makes at() throw here, whereas returnHrirloomEffect answers it with empty
    // text.
    const Bearing bearing = effects.at(indexOf(heirloomName)).bearsOn;
    if (bearing == Bearing::family) {
        GlobalFamilyClass::recalAllFamilyMemberAblity();
    } else if (bearing == Bearing::caravan) {
        peopleChangeWindowClass::CalTeamFunc();
    }
}

void raiseHeirloom(std::string_view heirloomName) {
    const int level = game().heirLoomDic.at(heirloomName);
    const std::string_view material = pairedRareTreasure(heirloomName);
    const int need = zhenBaoWindowClass::returnLevelUpNeedNum(level);
    // At level 3 with 2 in the cargo, 2 come from there and 2 - 3 = -1 is passed on for the
    // warehouse.
    const int fromCargo = std::min(need, dataToolClass::findSomeGoodNum(material));
    zhenBaoWindowClass::addZhenbao(material, -fromCargo, "caravan");
    if (fromCargo < need)
        zhenBaoWindowClass::addZhenbao(material, fromCargo - need, "warehouse");
    // The new level is stored before heirloomUpdate recomputes, and stops at maxLv.
    game().heirLoomDic[heirloomName] = std::min(level + 1, maxLv);
    heirloomUpdate(heirloomName);
}

} // namespace HeirloomWindowClass
