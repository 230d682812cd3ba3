/*
 * Exercises the rules that invent people: recruits, matches, names and babies, followed by family
 * milestones and aptitude grades. Most tests call a rule directly on the game state and check the
 * fields of the record it returns. Where an outcome depends on chance, the draw is scripted just
 * before the call that consumes it. The birth test runs on the in-game fixture instead, because it
 * also reads the alerts and the dialogue that a birth brings up.
 */
#include "people/rules/new_people.h"

#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "data/names/name_tables.h"
#include "engine/platform/random.h"
#include "people/rules/births.h"
#include "support/in_game_test.h"

#include <set>

namespace {

using namespace generaPeopleClass;
using enum generaPeopleType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

using NewPeople = GameTest;

// Copies of a Record share their data: the tests set fields on the returned record after it went
// into familyData and expect the family to show the change. The fixed genera, pDNA and iDNA are
// the numbers that the match and the baby are later compared with.
Record addRelative(int aptitude = 0) {
    const Record member = generaNewPeople(ChangeFace, "female");
    member.set(person::Wuxing, aptitude).set(person::genera, 2).set(person::pDNA, 7).set(person::iDNA, 8);
    game().familyData.push_back(member);
    return member;
}

int attributePoints(const Record& who) {
    return who.get(person::Tige) + who.get(person::Zhili) + who.get(person::Meili);
}

// IDs are handed out in sequence from 1, so the loop counter is also the expected ID. This holds
// only while nobody else is generated before or inside the loop.
TEST_F(NewPeople, ARecruitsAbilitiesAndWageFollowTheInnsLevel) {
    for (int id = 1; id <= 50; ++id) {
        const Record recruit = generaRecruit(1);
        EXPECT_EQ(recruit.get(person::ID), id);
        EXPECT_THAT(recruit.get(person::Wuxing), AllOf(Ge(18), Le(25)));
        // Dates count days, so the difference divided by 365 is the age in years.
        EXPECT_THAT((game().date - recruit.get(person::born)) / 365, AllOf(Ge(17), Le(25)));
        for (std::size_t index = 0; index < person::abilities.size(); ++index) {
            EXPECT_THAT(recruit.get(person::abilities[index]), AllOf(Ge(7), Le(13)));
            // The two ability arrays run in parallel: the same index names an ability and its base
            // value, which start out equal.
            EXPECT_EQ(recruit.get(person::abilities[index]), recruit.get(person::baseAbilities[index]));
        }
        EXPECT_EQ(recruit.get(person::salary), attributePoints(recruit) * 12);
        EXPECT_EQ(recruit.get(person::relation), "staff");
    }
    // Generating a recruit does not hire them; the staff list stays empty until a separate step
    // adds someone.
    EXPECT_TRUE(game().staffData.empty());
}

TEST_F(NewPeople, AMatchSharesTheMembersLineAndKnowsOnlyTheLiving) {
    const Record member = addRelative();
    // This dead relative is there to be passed over: with them counted, the affinity map below
    // would hold two entries.
    addRelative().set(person::dead, true);
    // Scripted after both relatives exist, so that generating them cannot use the number up.
    engine::scriptRandomInts({1});
    const Record match = generaMatch(3, member, "male");
    EXPECT_EQ(match.get(person::gender), "male");
    EXPECT_EQ(match.get(person::genera), 2);
    EXPECT_EQ(match.get(person::iDNA), 8);
    EXPECT_EQ(match.get(person::pDNA), 0);
    // The multiplication comes before the whole-number division. With 25 points the wage is 25000
    // / 3 = 8333, whereas dividing first would give 8000.
    EXPECT_EQ(match.get(person::salary), attributePoints(match) * 1000 / 3);
    EXPECT_EQ(match.get(person::affinity).size(), 1U);
    EXPECT_EQ(match.get(person::affinity).at(member.get(person::ID)), 0);
}

TEST_F(NewPeople, AptitudeBringsMoreSpecialtiesAllDifferent) {
    struct Case {
        int level;
        float aptitude;
        std::size_t specialties;
    };
    // The rows sit on both sides of each step: 25 gives two specialties and 26 three, 39 three and
    // 40 four, 45 four and 46 five. The last row scripts 54, above the limit of 50 that the
    // aptitude is checked against.
    for (const Case& row : {Case{2, 25, 2}, {2, 26, 3}, {5, 39, 3}, {5, 40, 4}, {5, 45, 4}, {5, 46, 5}, {6, 54, 5}}) {
        engine::scriptRandomFloats({row.aptitude});
        const Record recruit = generaRecruit(row.level);
        const StringList& goodAt = recruit.get(person::GoodAt);
        // A set drops repeats, so a specialty given twice would make the count fall short.
        EXPECT_EQ(std::set(goodAt.begin(), goodAt.end()).size(), row.specialties) << row.aptitude;
        EXPECT_LE(recruit.get(person::Wuxing), 50);
    }
}

TEST_F(NewPeople, NamesAreNewAndOnlyBabiesBearTheFamilys) {
    CoverClass::sysData.language = "EN";
    // The family's name is taken from the very list that surnames are drawn from, so the first
    // expectation in the loop means that the generator passes it over.
    game().familyNameA = nameDataClass::nameAListEN.front();
    std::set<std::string> names;
    for (int count = 0; count < 300; ++count) {
        EXPECT_NE(generaNewName("male", false)[0], game().familyNameA);
        const auto [surname, given] = generaNewName("female", true);
        EXPECT_EQ(surname, game().familyNameA);
        EXPECT_TRUE(names.insert(given).second) << given;
        // The new name has to be on record before the next round, since the generator can only
        // avoid names that it finds in the game's data.
        game().staffData.push_back(Record().set(person::nameA, surname).set(person::nameB, given));
    }
}

using Births = InGameTest;

TEST_F(Births, ABabyTakesAfterItsParentsAndIsAnnounced) {
    const Record father = addRelative(41);
    // Only the mother's link is set. The birth is called with her ID alone and has to find the
    // father through her coupleID.
    const Record mother = addRelative(20).set(person::coupleID, father.get(person::ID));
    // A copy from before the birth, because the talent is not known in advance and its count is
    // raised by one in the game's own map.
    const StringIntMap talentsBefore = game().familySkillData;
    game().firstBabyBorn = true;
    engine::scriptRandomFloats({36.5f}); // Only parents of 30 on average reach it.

    const Record baby = generaNewPeople(Baby, "female", mother.get(person::ID));

    EXPECT_EQ(game().familyData.back(), baby);
    // The scripted 36.5 loses its fraction. The parents' 41 and 20 average 30.5, which is enough
    // to reach that draw.
    EXPECT_EQ(baby.get(person::Wuxing), 36);
    EXPECT_EQ(attributePoints(baby), 0);
    EXPECT_EQ(baby.get(person::fatherID), father.get(person::ID));
    // The line moves down one place per generation: the parents' pDNA 7 becomes the baby's gDNA,
    // and their iDNA 8 the baby's pDNA.
    EXPECT_EQ(baby.get(person::gDNA), 7);
    EXPECT_EQ(baby.get(person::pDNA), 8);
    EXPECT_EQ(game().familyGenera, 3);
    const std::string& talent = baby.get(person::skill);
    EXPECT_EQ(game().familySkillData.get(talent), talentsBefore.get(talent) + 1);
    EXPECT_THAT(game().familyUnlockSkill, Contains(talent));
    EXPECT_THAT(mother.get(person::story), ElementsAre(HasSubstr("生下了女儿")));
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("生下了女儿"), "家族成员增加了"));
    EXPECT_THAT(readDialogue(), Contains("第一个孩子出生了"));
    EXPECT_FALSE(game().firstBabyBorn);
}

// Twelve relatives are added with four of them alive. If the dead counted, the first check would
// already record a milestone.
TEST_F(NewPeople, FamilyMilestonesCountTheLivingAndComeOneAtATime) {
    for (int count = 0; count < 12; ++count) {
        addRelative().set(person::dead, count >= 4);
    }
    FamilyScaleCheck();
    EXPECT_TRUE(game().familyDashijiRecord.empty());

    for (const Record& member : game().familyData) {
        member.set(person::dead, false);
    }
    FamilyScaleCheck();
    EXPECT_EQ(game().familyDashijiRecord.size(), 1U);
    // One call records at most one milestone, so reaching 5 and 10 together takes two calls. The
    // third call finds nothing new and must not repeat an entry.
    FamilyScaleCheck();
    FamilyScaleCheck();
    EXPECT_THAT(game().familyDashijiRecord, ElementsAre(HasSubstr("达到5人"), HasSubstr("达到10人")));
}

// The lower bound of a band belongs to the better grade: 79 still reads as 乙 while 80 reads as 甲.
// The steps tested lie at 20, 40, 60, 80 and 90.
TEST_F(NewPeople, AnAptitudeReadsAsTheGradeOfItsBand) {
    for (const auto& [aptitude, grade] : {std::pair{0, "戊"},
                                          {19, "戊"},
                                          {20, "丁"},
                                          {40, "丙"},
                                          {60, "乙"},
                                          {79, "乙"},
                                          {80, "甲"},
                                          {89, "甲"},
                                          {90, "天"},
                                          {100, "天"}})
        EXPECT_EQ(peopleToolClass::WuxingSwitchStr(aptitude), grade) << aptitude;
}

} // namespace
