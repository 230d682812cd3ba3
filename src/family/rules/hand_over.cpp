/*
 * Moves the headship from one family member to another. `handOverTo` runs `stepDown` and then
 * `takeOffice`, an order that matters: the farewell quotes `bossDaiShu` before it is raised for
 * the successor. Each of the two writes a personal story and a chronicle line, and returns that
 * line for an alert. What is refreshed afterwards already finds the new head in place.
 */
#include "family/rules/hand_over.h"

#include "core/rules/chronicle.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/alerts.h"
#include "core/services/header.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "people/rules/crew.h"
#include "people/rules/heirs.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"
#include "people/rules/posts.h"
#include "travel/map/caravan_marker.h"

#include <cmath>

namespace chooseNewBossWindowClass {
namespace {

/// Returns the chronicle's line.
std::string stepDown(const Record& head) {
    const std::string story =
        LanguageData::joinWords({trans("卸任第"), std::to_string(game().bossDaiShu), trans("代家主(卸任)")});
    // With the flag cleared and the state "free", `possibleSuccessors` can offer this person again
    // later.
    head.set(person::boss, false).set(person::state, "free");
    peopleToolClass::addStory(head, story);

    const float assets = std::trunc(moneyClass::returnTotalAsset());
    const float inherited = recordAssetsAtHandOver(assets);
    std::string line = LanguageData::joinWords({GetPeopleData::Name(head), story + ",", trans("在位期间带领家族资产从"),
                                                toolClass::returnShortMoney(inherited), trans("文增长至"),
                                                toolClass::returnShortMoney(assets), trans("两")});
    peopleToolClass::addDashiji(line);
    return line;
}

/// Likewise.
std::string takeOffice(const Record& successor) {
    // The third head is followed by the fourth; at the top of the range the number stays put.
    game().bossDaiShu = saturatingAdd(game().bossDaiShu, 1);
    dataToolClass::removeJob(successor, false);
    successor.set(person::boss, true).set(person::state, "leader");
    const std::string story =
        LanguageData::joinWords({trans("成为第"), std::to_string(game().bossDaiShu), trans("代家主(就任)")});
    std::string line = LanguageData::joinWords({GetPeopleData::Name(successor), story});
    peopleToolClass::addStory(successor, story);
    peopleToolClass::addDashiji(line);

    // These copies of the successor's details must change together with the record's flag: other
    // rules compare IDs with `bossID` and do not look at the flag.
    game().familyBossList.push_back(fullName(successor));
    game().familyNameA = successor.get(person::nameA);
    game().bossName = fullName(successor);
    game().bossID = successor.get(person::ID);
    return line;
}

} // namespace

RecordList possibleSuccessors() {
    // A copy of the list, so erasing from it leaves the family register whole.
    RecordList successors = game().familyData;
    std::erase_if(successors, [](const Record& member) {
        return member.get(person::boss) || !isActiveMember(member) || !isAdult(member);
    });
    return successors;
}

void handOverTo(const Record& successor) {
    alertWindowClass::addNewAlert(stepDown(dataToolClass::returnBossData()));
    // The closing phrase goes into the alert alone; the chronicle already has its line without it.
    alertWindowClass::addNewAlert(takeOffice(successor) + trans("，") + trans("带领家族走上了新的征程"));
    peopleChangeWindowClass::CalTeamFunc();
    calRelationClass::calRelation();
    playerMoveClass::checkPeopleInitAnim();
    dateTextClass::updateDateText();
}

} // namespace chooseNewBossWindowClass
