#pragma once

#include "core/rules/city_data.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/person.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"
#include "people/rules/new_people.h"

/// Gives the player a branch, and the firm if there is none, free of charge. Returns the player's entry in the city.
inline Record giveBranch(std::string_view cityName) {
    game().firm = firmTool::playerFirm;
    firmTool::nameFirm("MidasTouch");
    dataToolClass::findSelfFirmData(cityName).set(branch::establish, true);
    return GetFirmData::GetSelfFirmData(GetCityData::FirmsDataByName(cityName));
}

/// Opens a rival's branch and returns its entry in the city.
inline Record giveRivalBranch(std::string_view cityName, std::string_view rival) {
    return GetCityData::FirmsDataByName(cityName).emplace_back(firmTool::newCityFirm(rival));
}

/// Takes on an employee without a post or a wage, who has `skill` in every ability.
inline Record hireClerk(int skill) {
    const Record clerk = generaPeopleClass::generaNewPeople(generaPeopleType::Staff);
    for (const auto& keys : {person::abilities, person::baseAbilities})
        for (const Key<int> ability : keys)
            clerk.set(ability, skill);
    clerk.set(person::Wuxing, skill); // Aptitude caps the abilities whenever they are worked out again.
    game().staffData.push_back(clerk.set(person::state, "free").set(person::salary, 0));
    return clerk;
}

/// Puts such an employee into one of the firm's offices.
inline Record hireOfficer(choosePeopleTypeEnum office, int skill) {
    const Record clerk = hireClerk(skill).set(person::state, enumName(office));
    firmTool::SetGaoguan(enumName(office), clerk.get(person::ID));
    return clerk;
}
