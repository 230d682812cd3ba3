#pragma once

#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "support/city_visit.h"

/// Walks from the bare map into the market of the city where the caravan stands.
inline void enterMarket(Player& player) {
    enterService(player, "shichangButton");
}

/// The rice on sale in Zangke, the prepared game's home.
inline Record homeRice() {
    return dataToolClass::findCityData("zangke").get(city::goods).front();
}

/// Has the head keep the books, for an advantage of 5 %, and makes the next deal bring an offer to bargain.
inline void bringBargainOffer() {
    dataToolClass::returnBossData().set(person::Zhili, 20).set(person::Suanshu, 30);
    game().KuaijiID = game().bossID;
    game().kanjiaProtectTimes = 101;
}
