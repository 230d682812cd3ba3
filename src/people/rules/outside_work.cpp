/*
 * Selects the living family members free to work elsewhere and adds up what they earn, each in
 * proportion to total ability.
 */
#include "people/rules/outside_work.h"

#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "people/rules/living_family.h"

RecordList outsideWorkers() {
    RecordList workers = GlobalFamilyClass::aliveFamilyData();
    std::erase_if(workers, [](const Record& member) {
        return member.get(person::boss) || !isAdult(member) || member.get(person::huaiyun) > 0 ||
               member.get(person::state) != "free";
    });
    return workers;
}

int outsideIncome(const Record& worker) {
    return GetPeopleData::TotalAblity(worker) * staticData::wugongIncomePerAblity;
}

timeAddOne::OutsideWork timeAddOne::calWugongTotalIncome() {
    OutsideWork work;
    for (const Record& member : outsideWorkers()) {
        work.totalEarnMoney += outsideIncome(member);
        ++work.peopleCount;
    }
    // The total is stored as well as returned, and with no workers a 0 replaces the earlier
    // figure.
    game().totalWugongIncome = work.totalEarnMoney;
    return work;
}
