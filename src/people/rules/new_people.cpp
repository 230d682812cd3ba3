/*
 * Draws new people at random and fills in their whole record. The shorter entry points only choose
 * a level and a suitor, then pass on to the generaNewPeople that takes a CandidateOf. There each
 * step writes to one Record and later steps read it back: the aptitude decides the specialties and
 * caps the abilities, and these set the wage or gift. Today's date and the counters for IDs and
 * lineage numbers come from the game state.
 */
#include "people/rules/new_people.h"

#include "core/rules/calendar.h"
#include "core/rules/lookups.h"
#include "core/rules/portrait_parts.h"
#include "core/rules/random_picks.h"
#include "core/rules/talents.h"
#include "core/services/storage/schema.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/births.h"

#include <algorithm>

namespace generaPeopleClass {
namespace {

using enum generaPeopleType;

constexpr int daysPerYear = 365;
constexpr int fewestYearsBack = 17;
constexpr int mostYearsBack = 25;
constexpr int outsideTheFamily = -1;

constexpr int aptitudeAtLevelZero = 15;
constexpr int aptitudePerLevel = 5;
constexpr float lowestAptitudeShare = 0.9f;
constexpr float highestAptitudeShare = 1.2f;
constexpr int aptitudeForSecondSkill = 26;
constexpr int aptitudeForSecondAttribute = 40;
constexpr int aptitudeForThirdSkill = 46;

constexpr int giftPerAttributePoint = 1000;
/// The gift is divided by this less the matchmaker's level.
constexpr int giftDivisorAtLevelZero = 6;

std::string drawGender(std::string_view designated) {
    const bool female = engine::randomInt(0, 2) == 1;
    return std::string(!designated.empty() ? designated : female ? "female" : "male");
}

// A date of 0 makes a baby born today. The others are born a whole number of 365-day years ago.
int drawBirthday(generaPeopleType type, int generaDate) {
    if (type == Baby) {
        return generaDate != 0 ? generaDate : game().date;
    }
    return game().date - daysPerYear * engine::randomInt(fewestYearsBack, mostYearsBack + 1);
}

void setLineage(const Record& who, int generation, int grandparents, int parents, int own) {
    who.set(person::genera, generation).set(person::gDNA, grandparents).set(person::pDNA, parents);
    who.set(person::iDNA, own);
}

// A baby's line is the mother's moved down a step, with a new number of its own from familyNewDNA.
// A mother of generation 3 with pDNA 5 and iDNA 9 has a child of generation 4 with gDNA 5 and pDNA
// 9.
void giveLineage(const Record& who, generaPeopleType type, const Record& mother, const CandidateOf& candidate) {
    if (type == Baby) {
        // The family tree has a line for each generation, and holds no more lines than a save's list can.
        constexpr int mostGenerations = static_cast<int>(storage::schema::limits.arrayLength);
        // The limit comes before the + 1, so a mother already at mostGenerations has a child of
        // that same generation.
        const int generation = std::min(mother.get(person::genera), mostGenerations - 1) + 1;
        game().familyGenera = std::max(game().familyGenera, generation);
        setLineage(who, generation, mother.get(person::pDNA), mother.get(person::iDNA), ++game().familyNewDNA);
    } else if (type == Couple) {
        // A match takes over the suitor's iDNA. Babies read their line from the mother, so the
        // child of a woman who married in still has the family's number as its pDNA.
        const Record& member = candidate.suitor;
        setLineage(who, member.get(person::genera), 0, 0, member.get(person::iDNA));
    } else {
        setLineage(who, outsideTheFamily, 0, 0, outsideTheFamily);
    }
}

int levelOf(generaPeopleType type, const CandidateOf& candidate) {
    return type == Staff || type == Couple ? candidate.level : 0;
}

// Without a spouse the father counts as 0, which halves the result: 31 alone gives 15, 31 with 40
// gives 35.
int parentsAptitude(const Record& mother) {
    const int fatherID = mother.get(person::coupleID);
    const int fathers = fatherID != 0 ? FindClass::FindPeopleWithID(fatherID).get(person::Wuxing) : 0;
    return (mother.get(person::Wuxing) + fathers) / 2;
}

// A recruit at level 3 has a base of 5 * 3 + 15 = 30 and draws from about 27 to 36. At level 6 the
// base of 45 could reach 54, which WuxingMax holds to 50.
int drawAptitude(generaPeopleType type, const Record& mother, const CandidateOf& candidate) {
    if (type == ChangeFace) {
        return 0;
    }
    const int base =
        type == Baby ? parentsAptitude(mother) : aptitudePerLevel * levelOf(type, candidate) + aptitudeAtLevelZero;
    return RandomClass::ReturnRangeRandomInt(lowestAptitudeShare, highestAptitudeShare, base, WuxingMax);
}

// Works on copies of the key lists, so that a name once taken can be struck out and is not drawn
// twice. An aptitude of 30 yields one attribute and two skills, 42 two of each.
StringList drawSpecialties(int aptitude) {
    StringList attributes = BaseAttList;
    StringList skills = BaseJiyiList;
    StringList specialties;
    const auto takeOneOf = [&](StringList& left) {
        specialties.push_back(randomElement(left));
        std::erase(left, specialties.back());
    };
    takeOneOf(attributes);
    takeOneOf(skills);
    if (aptitude >= aptitudeForSecondAttribute) {
        takeOneOf(attributes);
    }
    if (aptitude >= aptitudeForSecondSkill) {
        takeOneOf(skills);
    }
    if (aptitude >= aptitudeForThirdSkill) {
        takeOneOf(skills);
    }
    return specialties;
}

/// Adds the ability keys, at 0, in the order that saves hold them.
void addAbilityKeys(const Record& who) {
    using namespace person;
    // rollAbilities is skipped for a newborn, so nothing is rolled over these zeros there.
    for (const Key<int> key :
         {koucai, guanli, baseKoucai, baseGuanli, Wuxing, Tige, Zhili, Meili, BaseMeili, BaseTige, BaseZhili}) {
        who.set(key, 0);
    }
    who.set(skill, "");
    for (const Key<int> key : {BaseShangxue, BaseWuyi, BaseJiju, BaseChuyi, BaseSuanshu, BaseDili, BaseMoulue, Wuyi,
                               Jiju, Chuyi, Suanshu, Dili, Moulue, Shangxue}) {
        who.set(key, 0);
    }
}

// Needs the aptitude in place, as it caps each draw. Level 3 moves the range of 2 to 7 up by 15,
// to 17 to 22.
void rollAbilities(const Record& who, int level) {
    using namespace person;
    const float raise = PeopleAblityValueAdd * static_cast<float>(level);
    for (const Key<int> key :
         {baseKoucai, baseGuanli, Meili, Tige, Zhili, Wuyi, Jiju, Chuyi, Suanshu, Dili, Moulue, Shangxue}) {
        who.set(key, RandomClass::ReturnRangeRandomInt(PeopleAblityMinValue + raise, PeopleAblityMaxValue + raise, 1,
                                                       who.get(Wuxing)));
    }
    // Pairs the two arrays by index, so both must list the abilities in the same order.
    for (std::size_t index = 0; index < abilities.size(); ++index) {
        who.set(baseAbilities[index], who.get(abilities[index]));
    }
}

std::string_view drawTalent(generaPeopleType type) {
    using namespace returnSkillEffectClass;
    if (type == Couple) {
        return randomElement(coupleSkillNameList);
    }
    return type == Staff ? randomElement(staffSkillNameList) : randomElement(allSkillNameList);
}

/// A recruit's monthly wage, or a marriage candidate's betrothal gift.
int salaryOf(const Record& who, generaPeopleType type, const CandidateOf& candidate) {
    const int points = who.get(person::Zhili) + who.get(person::Tige) + who.get(person::Meili);
    if (type == Couple) {
        // With 60 points, a level 3 matchmaker's candidate costs 60 * 1000 / 3 = 20000, a level 5
        // one's 60000. The level has to stay below 6, where the divisor would be 0.
        return points * giftPerAttributePoint / (giftDivisorAtLevelZero - levelOf(type, candidate));
    }
    return type == Staff ? points * wagePerAttributePoint : 0;
}

IntIntMap affinityToLivingFamily() {
    IntIntMap affinity;
    for (const Record& member : game().familyData) {
        if (!member.get(person::dead)) {
            affinity[member.get(person::ID)] = 0;
        }
    }
    return affinity;
}

std::string birthLine(const Record& baby) {
    return dateTextClass::returnYMDDate(baby.get(person::born), dateMode::YMD) + " " + trans("出生");
}

// Runs after the birthday and the abilities are set, because the story line reads the one and the
// salary the other. Each person made uses up an ID here, even a candidate who is not taken on.
void startLife(const Record& who, generaPeopleType type, const CandidateOf& candidate) {
    who.set(person::location, game().playerBase)
        .set(person::state, "free")
        .set(person::dead, false)
        .set(person::relation, type == Staff ? "staff" : "none")
        .set(person::story, type == Baby ? StringList{birthLine(who)} : StringList{})
        .set(person::huaiyun, 0)
        .set(person::healthy, 100)
        .set(person::salary, salaryOf(who, type, candidate))
        .set(person::join, game().date)
        .set(person::retire, false)
        .set(person::ID, ++game().uniqueID);
}

void tieToFamily(const Record& who, generaPeopleType type, const Record& mother) {
    who.set(person::coupleID, 0)
        .set(person::fatherID, mother.get(person::coupleID))
        .set(person::motherID, mother.get(person::ID))
        .set(person::affinity, type == Baby || type == Couple ? affinityToLivingFamily() : IntIntMap{})
        .set(person::firstLeader, false)
        .set(person::firstZhanggui, false)
        .set(person::autoShengyu, game().NewMemberAutoHuaiyun);
}

/// Without a level, a recruit is drawn as at level 0 and a marriage candidate as for no matchmaker.
CandidateOf withoutLevel(generaPeopleType type) {
    // Level -1 gives an aptitude base of 10 and a gift divisor of 7, against 20 and 5 for a
    // matchmaker of level 1.
    constexpr int noMatchmaker = -1;
    return {.level = type == Couple ? noMatchmaker : 0, .suitor = {}};
}

} // namespace

Record generaNewPeople(generaPeopleType peopleType, std::string_view designatedGender, int motherID, int generaDate) {
    return generaNewPeople(peopleType, designatedGender, motherID, generaDate, withoutLevel(peopleType));
}

Record generaRecruit(int recruitLv) {
    return generaNewPeople(Staff, "", 0, 0, {.level = recruitLv, .suitor = {}});
}

Record generaMatch(int meirenLv, const Record& suitor, std::string_view gender) {
    return generaNewPeople(Couple, gender, 0, 0, {.level = meirenLv, .suitor = suitor});
}

Record generaNewPeople(generaPeopleType peopleType, std::string_view designatedGender, int motherID, int generaDate,
                       const CandidateOf& candidate) {
    const bool newborn = peopleType == Baby;
    const Record mother = newborn ? FindClass::FindPeopleWithID(motherID) : Record();
    const std::string gender = drawGender(designatedGender);
    const auto [surname, givenName] = generaNewName(gender, newborn);

    const Record who;
    who.set(person::gender, gender).set(person::nameA, surname).set(person::nameB, givenName);
    who.set(person::born, drawBirthday(peopleType, generaDate)).set(person::boss, false);
    giveLineage(who, peopleType, mother, candidate);

    // Has to come before the draws, or it would reset them to 0.
    addAbilityKeys(who);
    who.set(person::Wuxing, drawAptitude(peopleType, mother, candidate));
    const StringList specialties = drawSpecialties(who.get(person::Wuxing));
    if (!newborn) {
        rollAbilities(who, levelOf(peopleType, candidate));
    }
    who.set(person::skill, drawTalent(peopleType));

    startLife(who, peopleType, candidate);
    tieToFamily(who, peopleType, mother);
    who.set(person::Baowu, {}).set(person::GoodAt, specialties).set(person::BeBoss, false);
    generaProfile::genera(who, gender);

    // Left to the end so that welcomeNewborn receives a finished record.
    if (newborn) {
        welcomeNewborn(who, mother);
    }
    return who;
}

} // namespace generaPeopleClass

std::string peopleToolClass::WuxingSwitchStr(int Value) {
    // The limits must rise, as the first one above the value decides: 39 gets the second grade, 40
    // the third. From 90 up none matches and the word after the loop is used.
    constexpr std::array<std::pair<int, std::string_view>, 5> gradesBelow{
        {{20, "戊"}, {40, "丁"}, {60, "丙"}, {80, "乙"}, {90, "甲"}}};
    for (const auto& [limit, grade] : gradesBelow) {
        if (Value < limit) {
            return trans(grade);
        }
    }
    return trans("天");
}
