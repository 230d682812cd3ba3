/*
 * Works out the load, the leaders' summed abilities and the fatigue limit from the game state on
 * each call, so no stored total has to be kept in step with the cargo, the posts or the props.
 */
#include "core/rules/caravan_data.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/cargo.h"
#include "core/state/records/person.h"

#include <cstdint>

int unitWeight(std::string_view goodName) {
    const GoodStaticRecord* good = staticData::findGood(goodName);
    // A name without a static record weighs 0 and so adds nothing to the load.
    return good ? good->baseWeight : 0;
}

int goodMenuWindowClass::calTotalGoodLoad() {
    std::int64_t sum = 0;
    for (const Record& lot : game().playerGoodsData)
        sum += std::int64_t{lot.get(cargo::goodCount)} * unitWeight(lot.get(cargo::goodName));
    return toInt(sum);
}

bool ownsProp(TeamPropEnum prop) {
    return listToolClass::listContainString(game().TeamPropList, enumName(prop));
}

float GetTeamData::CalTeamTotalFunc(Key<int> ability) {
    float total = 0;
    for (const int id : {game().bossID, game().subLeaderID1, game().subLeaderID2}) {
        // An id of 0 is a vacant post. With no deputies, the sum is the head's ability alone.
        if (id != 0) {
            total += static_cast<float>(FindClass::FindPeopleWithID(id).get(ability));
        }
    }
    return total;
}

float GetTeamData::TotalShangxue() {
    return CalTeamTotalFunc(person::Shangxue);
}

float GetTeamData::TotalTige() {
    return CalTeamTotalFunc(person::Tige);
}

float playerMoveClass::GetPilaoMax() {
    const float bonus = ownsProp(TeamPropEnum::Bingchuanchongcao) ? TeamPropWindowClass::BingchuanchongcaoEffect : 0;
    return game().PilaoMaxFloat + bonus;
}

bool GetMainData::GetPilaoRest(float Value) {
    // Fatigue that exactly fills the rest still fits: with a limit of 100 and 70 used, 30 passes
    // and 31 does not.
    return Value <= playerMoveClass::GetPilaoMax() - game().PilaoValueFloat;
}

// The header shows no fame, so headerBottomClass::headerFameRefresh has nothing to redraw and is not called.
void fameClass::changeFame(int value) {
    game().fame = saturatingAdd(game().fame, value);
}
