#pragma once

#include "firm/rules/control.h"
#include "firm/rules/shares.h"
#include "market/rules/selling_price.h"
#include "support/firms.h"

/// Has the player hold that percentage of a good wherever it is sold, and the rival Caifeng the rest.
inline void splitMarket(std::string_view good, int percent) {
    for (const std::string& cityName : dataToolClass::findCitysHaveSomeGood(good)) {
        if (GetCityData::FirmsDataByName(cityName).size() < 2)
            giveRivalBranch(cityName, "caifeng");
        firmTool::AddZhangkong(cityName, good, firmTool::marketVolume(good) * percent / 100, "self", true, 0);
        firmTool::AddZhangkong(cityName, good, firmTool::marketVolume(good), "caifeng", true, 0);
    }
}
