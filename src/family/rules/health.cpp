/*
 * Runs the monthly check on family and staff: illness, recovery, the reminder about schooling and
 * unplanned conceptions. `checkHealthy` first sorts people into well and ill and only then rolls
 * for them, so nobody who falls ill in this run also relapses or recovers in it. Age bands set the
 * odds, and the changes of health made here go through `setHealth`.
 */
#include "family/rules/health.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "engine/platform/random.h"
#include "family/rules/education.h"
#include "family/rules/pregnancy.h"
#include "people/rules/living_family.h"

#include <algorithm>

namespace HealthyClass {
namespace {

constexpr int healthOnFallingIll = 90;
constexpr int fitnessPerYearOfYouth = 5;

constexpr int fallIllDraws = 3000;
constexpr int worsenDraws = 2500;

/// The monthly odds up to an age, out of the two numbers above.
struct Risk {
    int lastAge;
    // Compared with a roll out of `fallIllDraws`, so 200 is about 1 in 15.
    int fallIll;
    int worsen;
};

constexpr Risk risks[]{{4, 200, 200},    {16, 20, 20},     {30, 5, 5},      {40, 50, 150},
                       {50, 125, 350},   {60, 200, 550},   {70, 800, 800},  {75, 1000, 1000},
                       {80, 1400, 1400}, {85, 1800, 1800}, {90, 2200, 2200}};
constexpr Risk riskOfTheOldest{0, 2400, 2400};

/// Babies are spared. `yearsOfYouth` puts every band off by that long.
Risk riskAt(int age, int yearsOfYouth = 0) {
    // Both odds are 0, and no roll is below 0, so a baby never falls ill and, if ill, always
    // recovers.
    if (age <= 0)
        return {};
    // At 34 the band is the one up to 40; with 5 years of youth it is the one up to 30, whose
    // limit has moved to 35.
    const auto* band =
        std::ranges::find_if(risks, [=](const Risk& risk) { return age <= risk.lastAge + yearsOfYouth; });
    return band == std::end(risks) ? riskOfTheOldest : *band;
}

void setHealth(const Record& someone, int health) {
    // `HealthyChangeByData` is given a difference, not a new value: going from 100 to 90 passes
    // -10.
    HealthyChangeByData(someone, health - someone.get(person::healthy));
}

void riskFallingIll(const Record& someone) {
    const Risk risk = riskAt(GetPeopleData::Age(someone), someone.get(person::BaseTige) / fitnessPerYearOfYouth);
    if (engine::randomInt(0, fallIllDraws) < risk.fallIll)
        setHealth(someone, healthOnFallingIll);
}

/// The older the patient, the harder a relapse and the slower the recovery.
void worsenOrRecover(const Record& patient) {
    const int age = GetPeopleData::Age(patient);
    const bool worsens = engine::randomInt(0, worsenDraws) < riskAt(age).worsen;
    // A relapse at 70 takes 70 points. The floor of 1 keeps a patient older than `fullHealth`
    // recovering, if slowly.
    setHealth(patient, patient.get(person::healthy) + (worsens ? -age : std::max(1, fullHealth - age)));
}

bool awaitsSchool(const Record& child) {
    constexpr int schoolAge = 4;
    return GetPeopleData::Age(child) == schoolAge && !child.get(person::eduAlert) &&
           !game().eduListID.contains(child.get(person::ID));
}

void announceSchoolAge(const Record& child) {
    // Marked whatever the player decides, so that a child left untaught is not announced again
    // next month.
    child.set(person::eduAlert, true);
    if (game().AutoEdu) {
        eduWindowClass::setChildMaxEdu();
    } else {
        notices::alert("有孩童达到可教育年龄");
        notices::awaitAnswer();
    }
}

bool isOfParentingAge(const Record& member) {
    constexpr int youngest = 17;
    const int age = GetPeopleData::Age(member);
    return age >= youngest && age < endOfChildbearing;
}

/// The head's own children are left to the player.
bool mayConceiveUnasked(const Record& wife) {
    const int husbandID = wife.get(person::coupleID);
    if (husbandID == 0 || husbandID == game().bossID || wife.get(person::ID) == game().bossID)
        return false;
    // Only the wife's side qualifies, so a couple gets one chance a month, not two.
    if (wife.get(person::gender) != "female" || !wife.get(person::autoShengyu) || wife.get(person::huaiyun) != 0 ||
        wife.get(person::healthy) < fullHealth || !isActiveMember(wife) || !isOfParentingAge(wife))
        return false;
    const Record husband = FindClass::FindPeopleWithID(husbandID);
    return isActiveMember(husband) && isOfParentingAge(husband) && hasRoomAtHome();
}

void chanceConception(const Record& wife) {
    constexpr int oneMonthIn = 100;
    // The roll succeeds on 0 alone, and it is drawn only for those who may conceive.
    if (!mayConceiveUnasked(wife) || engine::randomInt(0, oneMonthIn) != 0)
        return;
    beginPregnancy(wife, game().date);
    notices::sideMessage(GetPeopleData::Name(wife) + LanguageData::blankTrans() + trans("怀孕了！"));
}

} // namespace

void checkHealthy() {
    RecordList household = GlobalFamilyClass::aliveFamilyData();
    household.insert(household.end(), game().staffData.begin(), game().staffData.end());

    bool schoolAgeAnnounced = false;
    RecordList well;
    RecordList ill;
    for (const Record& someone : household) {
        someone.edit(person::autoShengyu);
        someone.edit(person::eduAlert);
        if (someone.get(person::dead))
            continue;
        // With `AutoEdu` one announcement enrols everyone of school age; otherwise a second child
        // of 4 stays unmarked and waits for the next run.
        if (!schoolAgeAnnounced && awaitsSchool(someone)) {
            announceSchoolAge(someone);
            schoolAgeAnnounced = true;
        }
        // Health stands still during a pregnancy, from the month after it began.
        if (someone.get(person::huaiyun) <= 0)
            (someone.get(person::healthy) == fullHealth ? well : ill).push_back(someone);
        chanceConception(someone);
    }
    std::ranges::for_each(well, riskFallingIll);
    std::ranges::for_each(ill, worsenOrRecover);
}

} // namespace HealthyClass
