#include "clock/rules/household_month.h"

#include "core/rules/calendar.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "people/rules/new_people.h"

namespace timeAddOne {
namespace {

bool worksOutside(const Record& member) {
    constexpr int workingAge = 16;
    return !member.get(person::boss) && GetPeopleData::Age(member) >= workingAge && member.get(person::huaiyun) <= 0 &&
           member.get(person::state) == "free";
}

} // namespace

void checkHuaiyun(int date) {
    IntList& expecting = game().huaiyunIDList;
    if (expecting.empty())
        return;
    const int motherID = expecting.front();
    const Record mother = findRecord(game().familyData, person::ID, motherID);
    const bool isLiving = !mother.empty() && !mother.get(person::dead);
    if (isLiving && date < mother.get(person::huaiyun))
        return;
    mother.set(person::huaiyun, 0);
    if (isLiving)
        generaPeopleClass::generaNewPeople(generaPeopleType::Baby, "", motherID, date);
    expecting.erase(expecting.begin());
}

OutsideWork calWugongTotalIncome() {
    OutsideWork work;
    // TODO(wire): GlobalFamilyClass::aliveFamilyData, in place of familyData
    for (const Record& member : game().familyData) {
        if (!worksOutside(member))
            continue;
        work.totalEarnMoney += GetPeopleData::TotalAblity(member) * staticData::wugongIncomePerAblity;
        ++work.peopleCount;
    }
    game().totalWugongIncome = work.totalEarnMoney;
    return work;
}

void calWugongIncome(int date) {
    constexpr std::size_t monthsLogged = 120;
    const int income = calWugongTotalIncome().totalEarnMoney;
    if (income < 1)
        return;
    toolClass::addMoney(income, moneyType::daGong);
    StringList& log = game().familyWugongRecord;
    log.push_back(dateTextClass::returnYMDDate(date, dateMode::YM) + " " + trans("务工收入") +
                  LanguageData::blankTrans() + toolClass::returnShortMoney(income) + trans("两"));
    if (log.size() > monthsLogged)
        log.erase(log.begin());
}

int calTotalStaffSalary() {
    int total = 0;
    for (const Record& employee : game().staffData)
        total += employee.get(person::salary);
    return total;
}

void calStaffSalary() {
    if (const int wages = calTotalStaffSalary(); wages > 0)
        toolClass::addMoney(-wages, moneyType::salary);
}

} // namespace timeAddOne
