/*
 * Works out rest and conception for the head's couple from the mansion's level, the couple's
 * records and the calendar. `obstacleToConceiving` is the gate to ask first, as `tryForChild` does
 * not repeat its checks. A try is settled before its days pass: the pregnancy is dated ahead, and
 * `restAfterTry` takes off the fatigue separately.
 */
#include "family/rules/bedroom.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "family/rules/health.h"
#include "family/rules/mansion.h"
#include "family/rules/pregnancy.h"
#include "people/rules/abilities.h"
#include "people/rules/living_family.h"
#include "travel/rules/fatigue.h"

#include <cmath>

namespace {

// Needs a spouse: whenever the spouse is not recorded as female, the head is returned, without a
// look at the head's own gender.
Record womanOfHeadsCouple() {
    const Record spouse = spouseOfHead();
    return spouse.get(person::gender) == "female" ? spouse : dataToolClass::returnBossData();
}

/// The head is spoken to, and anyone else is named.
std::string wordedFor(const Record& someone, std::string_view toHead, std::string_view aboutOther) {
    if (someone.get(person::ID) == game().bossID)
        return trans(toHead);
    const std::string name = GetPeopleData::Name(someone);
    return trans(aboutOther, {{"Somebody", name}, {"Name", name}});
}

} // namespace

Record spouseOfHead() {
    const int id = dataToolClass::returnBossData().get(person::coupleID);
    return id >= 1 ? FindClass::FindPeopleWithID(id) : Record();
}

namespace bedroomWindowClass {

int dailyRest() {
    return returnFamilyMaxScaleClass::returnBedroomRecover(game().homeLv);
}

int daysOfSleepNeeded() {
    // Rounded up, so that a remainder costs a whole day: fatigue 25 at 10 a day takes 3.
    return toInt(std::ceil(game().PilaoValueFloat / static_cast<float>(dailyRest())));
}

void restOneDay() {
    playerMoveClass::PilaoChange(static_cast<float>(-dailyRest()));
}

std::string obstacleToConceiving() {
    const Record spouse = spouseOfHead();
    // Comes first because the checks below read the spouse's record.
    if (spouse.empty())
        return "先找个对象吧";
    for (const Record& partner : {spouse, dataToolClass::returnBossData()})
        if (partner.get(person::healthy) < fullHealth)
            return wordedFor(partner, "您身体不适，不宜同房", "{Somebody}身体不适，不宜同房");
    if (!hasRoomAtHome())
        return "宅邸居住空间不足，请扩建";
    if (game().playerInCity != game().playerBase)
        return "您需要先回到宅邸";

    const Record woman = womanOfHeadsCouple();
    if (woman.get(person::huaiyun) >= 1)
        return wordedFor(woman, "您已有身孕", "{Somebody}已有身孕");
    if (GetPeopleData::Age(woman) >= endOfChildbearing)
        return wordedFor(woman, "您已不是适孕年龄(需小于50岁)", "{Somebody}已不是适孕年龄(需小于50岁)");
    return "";
}

} // namespace bedroomWindowClass

namespace sexWindowClass {
namespace {

bool drawConception() {
    constexpr int sureEvery = 4;
    // At mansion level 5 this is 25.
    const int percent = game().homeLv * 2 + 15;
    const int roll = engine::randomInt(0, 100);
    int& tries = session().family.huaiyunbaodi;
    // The counter runs 1, 2, 3, 0, and 0 makes the try certain. A success does not reset it, so it
    // is every fourth try that is sure, not the fourth failure in a row.
    tries = (tries + 1) % sureEvery;
    return tries == 0 || roll < percent;
}

} // namespace

void tryForChild() {
    const bool conceives = drawConception();
    if (const int spouseID = dataToolClass::returnBossData().get(person::coupleID); spouseID != 0)
        GlobalFamilyClass::ChangePersonAffinity(spouseID, 1);
    if (!conceives)
        return notices::queueAlert("没有怀孕(好感度+1)");

    const Record mother = womanOfHeadsCouple();
    // The week has yet to pass: a try on day 100 starts the pregnancy on day 107.
    beginPregnancy(mother, game().date + sexday);
    notices::queueAlert(wordedFor(mother, "恭喜！你怀孕了！(好感度+1)", "恭喜！{Name}怀孕了！(好感度+1)"));
    session().events.emplace_back(event::TutorialStepTaken{TutorialRecordEnum::Fangshi});
}

void restAfterTry() {
    playerMoveClass::PilaoChange(static_cast<float>(-bedroomWindowClass::dailyRest() * sexday));
}

} // namespace sexWindowClass
