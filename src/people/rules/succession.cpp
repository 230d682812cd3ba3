/*
 * Hands the family from one head to the next. ChangeBoss first closes the old reign, with the
 * head's story, an account of the assets and an alert, then opens the new one, which raises the
 * count of heads and rewrites the family's name, head and ID in the game data. The refreshes come
 * last because they must see the new head.
 */
#include "core/rules/chronicle.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/alerts.h"
#include "core/services/header.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "family/windows/heir_choice.h"
#include "people/rules/heirs.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"
#include "people/rules/posts.h"
#include "travel/map/caravan_marker.h"

namespace changePeopleClass {
namespace {

void endReign(const Record& head) {
    head.set(person::boss, false).set(person::BeBoss, true).set(person::state, "free");
    peopleToolClass::addStory(head, trans("卸任第{Value}代家主", {{"Value", game().bossDaiShu}}));

    // Today's total is handed over for the record, and the figure that comes back is the one this
    // reign began with, so both ends of the account are known.
    const float assets = moneyClass::returnTotalAsset();
    const float inherited = recordAssetsAtHandOver(assets);
    const std::string account = trans("{Name}卸任第{Value}代家主，在位期间带领家族资产从{Number1}文增长至{Number2}文",
                                      {{"Name", GetPeopleData::Name(head)},
                                       {"Value", game().bossDaiShu},
                                       {"Number1", toolClass::returnShortMoney(inherited)},
                                       {"Number2", toolClass::returnShortMoney(assets)}});
    peopleToolClass::addDashiji(account);
    alertWindowClass::addNewAlert(account);
}

void beginReign(const Record& heir) {
    const int id = heir.get(person::ID);
    const std::string name = GetPeopleData::Name(heir);
    // The count of heads stops at the end of its range rather than turn over.
    const int ordinal = game().bossDaiShu = saturatingAdd(game().bossDaiShu, 1);
    // Comes before "leader" is written, so that whatever giving up the old job does to the
    // "state", "leader" is what remains.
    dataToolClass::removeJob(heir, false);
    heir.set(person::boss, true).set(person::BeBoss, true).set(person::state, "leader");

    const std::string story = trans("成为第{Value}代家主", {{"Value", ordinal}});
    peopleToolClass::addStory(heir, story);
    peopleToolClass::addDashiji(name + LanguageData::blankTrans() + story);

    // Someone who has been head before is not listed twice.
    if (!listToolClass::listContainInt(game().familyBossIDList, id))
        game().familyBossIDList.push_back(id);
    game().familyNameA = heir.get(person::nameA);
    game().bossName = fullName(heir);
    game().bossID = id;
    alertWindowClass::addNewAlert(
        trans("{Name}成为第{Value}代家主，带领家族走上了新的征程", {{"Name", name}, {"Value", ordinal}}));
}

} // namespace

void ChangeBoss(int peopleID) {
    // Must precede beginReign, which replaces the boss ID and raises the count: with the count at
    // 3, the old head leaves as number 3 and the heir becomes number 4.
    endReign(dataToolClass::returnBossData());
    beginReign(FindClass::FindPeopleWithID(peopleID));

    UIClass::RefreshAll();
    calRelationClass::calRelation();
    playerMoveClass::checkPeopleInitAnim();
    dateTextClass::updateDateText();
    heirChoice::unlockPicker();
}

} // namespace changePeopleClass
