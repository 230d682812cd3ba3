/*
 * Supplies the figures for a list of the player's branches. The two getters take a city record and
 * pass its name on to the firm rules, and branchCities picks the records to list.
 */
#include "firm/rules/branch_list.h"

#include "core/rules/city_data.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/shares.h"

namespace ShanghaoListWindowClass {

int getCityYongJin(const Record& city) {
    return firmTool::MonthIncome(GetCityData::CityName(city));
}

float getCityRate(const Record& city) {
    return firmTool::ZhangkongRate(GetCityData::CityName(city), firmTool::playerFirm);
}

RecordList branchCities() {
    RecordList cities;
    // Chang'an is left out even if its branch is marked as established.
    for (const Record& place : game().cityData)
        if (!GetCityData::IsChangAn(place) && place.get(city::selfFirmData).get(branch::establish))
            cities.push_back(place);
    return cities;
}

} // namespace ShanghaoListWindowClass
