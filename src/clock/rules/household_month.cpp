/*
 * Settles births, outside earnings and wages as time passes. The birth check runs at each step of
 * the calendar and the two money rules when a month begins, both booking through `addMoney`. Where
 * a date matters it comes as an argument, because the game's own date is still the old one at that
 * time.
 */
#include "clock/rules/household_month.h"

#include "core/rules/calendar.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "family/rules/wage_bill.h"
#include "people/rules/new_people.h"
#include "people/rules/outside_work.h"

#include <algorithm>

namespace timeAddOne {

namespace {

/// Only a wife carries a child: a woman with a husband, or whose late or departed husband still names her.
bool mayBeExpecting(const Record& mother) {
    if (mother.empty() || mother.get(person::dead) || mother.get(person::gender) != "female")
        return false;
    const int id = mother.get(person::ID);
    const auto namesHer = [id](const Record& someone) { return someone.get(person::coupleID) == id; };
    // The searches cover a wife whose own link is already 0 while another record still carries her
    // id.
    return mother.get(person::coupleID) != 0 || std::ranges::any_of(game().familyData, namesHer) ||
           std::ranges::any_of(game().removeFamilyData, namesHer);
}

} // namespace

void checkHuaiyun(int date) {
    IntList& expecting = game().huaiyunIDList;
    if (expecting.empty())
        return;
    // The front alone is looked at, so a call brings one birth at most. A mother who no longer
    // qualifies leaves the list at once, without a child and whatever her date.
    const int motherID = expecting.front();
    const Record mother = findRecord(game().familyData, person::ID, motherID);
    const bool expects = mayBeExpecting(mother);
    if (expects && date < mother.get(person::huaiyun))
        return;
    mother.set(person::huaiyun, 0);
    if (expects)
        generaPeopleClass::generaNewPeople(generaPeopleType::Baby, "", motherID, date);
    // One pregnancy, one child, however often the mother is listed.
    std::erase(expecting, motherID);
}

void calWugongIncome(int date) {
    constexpr std::size_t monthsLogged = 120;
    const int income = calWugongTotalIncome().totalEarnMoney;
    if (income < 1)
        return;
    toolClass::addMoney(income, moneyType::daGong);
    StringList& log = game().familyWugongRecord;
    log.push_back(dateTextClass::returnYMDDate(date, dateMode::YM) + " " +
                  LanguageData::joinWords({trans("务工收入"), toolClass::returnShortMoney(income), trans("两")}));
    // A call adds one line at most, so dropping one keeps the log at 120. Months without income
    // leave no line.
    if (log.size() > monthsLogged)
        log.erase(log.begin());
}

void calStaffSalary() {
    if (const int wages = calTotalStaffSalary(); wages > 0)
        toolClass::addMoney(-wages, moneyType::salary);
}

} // namespace timeAddOne
