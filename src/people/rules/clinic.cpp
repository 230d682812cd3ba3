#include "people/rules/clinic.h"

#include "core/rules/ledger.h"
#include "core/rules/people_data.h"
#include "core/rules/rule_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "engine/platform/random.h"
#include "people/rules/abilities.h"
#include "people/rules/health.h"

#include <algorithm>

namespace yiguanWindowClass {

int lowestTreatableHealth(std::string_view cityRank) {
    if (cityRank == "huang")
        return 1;
    if (cityRank == "zhou")
        return 30;
    return cityRank == "jun" ? 60 : 80;
}

RecordList treatablePatients(std::string_view cityName) {
    const int lowest = lowestTreatableHealth(returnCityRankClass::returnCityRank(cityName));
    RecordList patients;
    std::ranges::copy_if(game().familyData, std::back_inserter(patients), [lowest](const Record& member) {
        const int health = member.get(person::healthy);
        return !member.get(person::dead) && health < fullHealth && health >= lowest;
    });
    return patients;
}

Treatment quoteTreatment(const Record& patient) {
    constexpr int perYear = 1000;
    constexpr int oldAge = 50;
    constexpr int perYearOfOldAge = 5000;
    constexpr int hopelessAge = 125;
    const int age = GetPeopleData::Age(patient);
    const float illness = static_cast<float>(fullHealth - patient.get(person::healthy)) / fullHealth;
    return {.treatCost =
                toInt(illness * static_cast<float>(age * perYear)) + std::max(age - oldAge, 0) * perYearOfOldAge,
            .treatRate = std::clamp(hopelessAge - age, 0, 100)};
}

bool attemptCure(const Record& patient, Treatment terms) {
    toolClass::addMoney(-terms.treatCost, moneyType::treat);
    // The draw ends at 98, so a chance of 99 is a certainty.
    if (engine::randomInt(0, 99) >= terms.treatRate)
        return false;
    patient.set(person::healthy, fullHealth);
    GlobalFamilyClass::recalPeopleAblity(patient);
    return true;
}

} // namespace yiguanWindowClass
