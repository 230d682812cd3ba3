/*
 * Checks the family rules without any window: abilities and affinity, illness and conception,
 * relation labels, and the repair of older records that lack IDs or link people by name. A test
 * builds people with addMember, calls the rule directly and reads the outcome from its own Records
 * or from game(). That works because copies of a Record share their data, so a change made through
 * a list shows in the test's variable. Random rolls are fixed before the rule runs.
 */
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "engine/platform/random.h"
#include "family/rules/health.h"
#include "people/rules/abilities.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"
#include "people/rules/older_records.h"
#include "support/game_test.h"

namespace {

using namespace GlobalFamilyClass;
using Kin = GameTest;

Record addMember(int age = 30, std::string_view gender = "male") {
    // The counter hands out IDs in the order of the calls, and several tests rely on that order.
    // The ID also serves as given name, so members have different full names until a test renames
    // them.
    const int id = ++game().uniqueID;
    Record member;
    member.set(person::ID, id).set(person::nameA, "Shen").set(person::nameB, std::to_string(id));
    // Counting 366 days a year outweighs the leap days: age 30 puts the birth 30 * 366 + 2 = 10982
    // days back, past the thirtieth birthday and well short of the thirty-first.
    member.set(person::gender, gender).set(person::born, game().date - age * 366 - 2).set(person::state, "free");
    member.set(person::healthy, fullHealth).set(person::boss, false);
    game().familyData.push_back(member);
    addAlivePeople(member);
    return member;
}

TEST_F(Kin, AbilitiesFollowAffinityThenTheCapThenTheTreasureThenHealth) {
    // The head must exist first, because the affinity that ChangePersonAffinity alters is the one
    // kept under bossID.
    game().bossID = addMember().get(person::ID);
    const Record member = addMember();
    member.set(person::Wuxing, 30).set(person::BaseShangxue, 28).set(person::Baowu, {"Shangdao", "Ditu"});
    ChangePersonAffinity(member.get(person::ID), 45);
    // The 45 lies above both the base of 28 and the 30 in Wuxing, so neither of them bounds the
    // final figure.
    EXPECT_EQ(member.get(person::Shangxue), 45);
    EXPECT_EQ(member.get(person::Dili), 4);
    HealthyClass::HealthyChangeByData(member, -45);
    // Losing 45 leaves a health of 55 in 100, and 45 * 55 / 100 = 24.75 ends as 24: the fraction
    // is dropped.
    EXPECT_EQ(member.get(person::Shangxue), 24);
}

TEST_F(Kin, OnlyTheYearsCarryAffinityPastItsLimit) {
    game().bossID = addMember().get(person::ID);
    const Record member = addMember();
    const int deadID = addMember().set(person::dead, true).get(person::ID);
    ChangePersonAffinity(member.get(person::ID), 150);
    affinityYearCal();
    // The gain of 150 stops at 100, and the yearly step adds 1 regardless of the limit. The next
    // ordinary change, although upward, brings 101 back to 100.
    EXPECT_EQ(member.get(person::affinity).get(game().bossID), 101);
    EXPECT_FALSE(member.get(person::affinity).contains(deadID));
    ChangePersonAffinity(member.get(person::ID), 1);
    EXPECT_EQ(member.get(person::affinity).get(game().bossID), 100);
}

TEST_F(Kin, FitnessPutsOffIllnessButDoesNotHelpThePatient) {
    const Record elder = addMember(63).set(person::BaseTige, 25);
    // The elder is not reset between rounds, so the order of the rolls matters. 200 and 199 lie on
    // either side of the threshold for falling ill. From then on the elder is a patient, and 799
    // and 800 lie on either side of the one for getting better.
    for (const auto& [roll, health] : {std::pair{200, 100}, {199, 90}, {799, 27}, {800, 64}}) {
        engine::scriptRandomInts({roll});
        HealthyClass::checkHealthy();
        EXPECT_EQ(elder.get(person::healthy), health) << roll;
    }
}

TEST_F(Kin, AWifeConceivesUnaskedOnlyWithRoomAndOutsideTheHeadsCouple) {
    const Record husband = addMember(25);
    const Record wife = addMember(25, "female").set(person::coupleID, husband.get(person::ID));
    wife.set(person::autoShengyu, true);
    engine::biasRandom(engine::RandomBias::lowest);
    // The list of pregnancies is not emptied between calls. After one success a further call would
    // return true whatever the rule says, so the cases expected to fail come first.
    const auto conceives = [&](int room, int headID) {
        game().homeMaxScale = room;
        game().bossID = headID;
        wife.set(person::healthy, fullHealth);
        HealthyClass::checkHealthy();
        return !game().huaiyunIDList.empty();
    };
    // Two members fill a room of 2, while 3 leaves a place for a baby. A head ID of 0 belongs to
    // nobody, so the couple is not the head's.
    EXPECT_FALSE(conceives(2, 0));
    EXPECT_FALSE(conceives(3, husband.get(person::ID)));
    EXPECT_TRUE(conceives(3, 0));
    EXPECT_EQ(wife.get(person::huaiyun), game().date + 300);
}

TEST_F(Kin, LabelsFollowTheLineThroughEitherParent) {
    struct Relative {
        std::string_view gender;
        // In this table iDNA numbers a person's own line and pDNA repeats the iDNA of the parent.
        // gDNA is filled where that parent is the mother and 0 where it is the father: the
        // daughter with iDNA 6 has a child with 3, 6, 8, the son with iDNA 5 a child with 0, 5, 7.
        // Whoever marries in takes the partner's iDNA and has 0 in the other two.
        int genera, gDNA, pDNA, iDNA, coupleID;
        std::string_view label;
    };
    // The head's son, two daughters and a nephew, their spouses and children; the ID is the row's number.
    constexpr Relative family[]{
        {"male", 3, 1, 2, 3, 2, "自己"},     {"female", 3, 0, 0, 3, 1, "娘子"},  {"male", 1, 0, 0, 1, 0, "外祖父"},
        {"female", 2, 0, 1, 2, 0, "母亲"},   {"male", 3, 1, 2, 4, 0, "兄长"},    {"male", 4, 0, 3, 5, 7, "儿子"},
        {"female", 4, 0, 0, 5, 6, "媳妇"},   {"female", 4, 0, 3, 6, 16, "女儿"}, {"male", 5, 0, 5, 7, 12, "孙子"},
        {"female", 5, 3, 6, 8, 0, "外孙女"}, {"male", 6, 6, 8, 9, 0, "远孙辈"},  {"female", 5, 0, 0, 7, 9, "孙媳妇"},
        {"female", 5, 0, 5, 10, 0, "孙女"},  {"male", 4, 0, 4, 11, 15, "子辈"},  {"female", 4, 0, 0, 11, 14, "媳妇"},
        {"male", 4, 0, 0, 6, 8, "女婿"},     {"female", 4, 0, 3, 12, 0, "女儿"}, {"male", 5, 3, 12, 13, 0, "外孙"},
        {"female", 5, 0, 11, 14, 0, "孙辈"}};
    for (const Relative& one : family) {
        const Record member = addMember(30, one.gender);
        member.set(person::genera, one.genera).set(person::coupleID, one.coupleID);
        member.set(person::gDNA, one.gDNA).set(person::pDNA, one.pDNA).set(person::iDNA, one.iDNA);
    }
    game().bossID = game().familyData[0].set(person::boss, true).get(person::ID);
    game().familyGenera = 6;
    calRelationClass::calRelation();
    for (std::size_t i = 0; i < std::size(family); ++i)
        EXPECT_EQ(game().familyData[i].get(person::relation), family[i].label);
}

TEST_F(Kin, OlderRecordsAreRepaired) {
    const Record first = addMember().set(person::koucai, 20).set(person::guanli, 20).set(person::meili, 10);
    // Gives a second record the ID of the first. The repair keeps the earlier of the two among the
    // living.
    addMember().set(person::ID, first.get(person::ID));
    const Record wife = addMember(25, "female").set(person::huaiyun, 120).set(person::couple, fullName(first));
    wife.erase(person::ID);
    initFamilyMemberID();
    initAliveFamilyData();
    EXPECT_EQ(aliveFamilyData(), (RecordList{first, wife}));
    EXPECT_EQ(first.get(person::Wuxing), 26);
    // Three members were added, so the wife whose ID was erased receives 4. IDs are filled in
    // before initAliveFamilyData, which lists the expecting by ID.
    EXPECT_EQ(game().huaiyunIDList, IntList{4});
    EXPECT_EQ(wife.get(person::coupleID), first.get(person::ID));
}

TEST_F(Kin, OlderLinksByNameFindTheFirstBearerAndAWifeWhoseHusbandIsUnknownIsClaimed) {
    const Record father = addMember(50).set(person::couple, "none");
    // An employee of the same name comes after the family.
    game().staffData.push_back(father.deepCopy().set(person::ID, ++game().uniqueID));
    const Record wife = addMember(20, "female").set(person::couple, "Nobody");
    const Record son = addMember(22).set(person::couple, fullName(wife)).set(person::fatherID, 0);
    son.set(person::father, fullName(father)).set(person::mother, "Nobody");
    initAliveFamilyData();
    // The employee of the same name has an ID of his own, so this tells whether the family's
    // bearer was found before him.
    EXPECT_EQ(son.get(person::fatherID), father.get(person::ID));
    EXPECT_EQ(son.get(person::motherID), 0);
    EXPECT_EQ(son.get(person::coupleID), wife.get(person::ID));
    // Whoever names her is taken for her husband.
    EXPECT_EQ(wife.get(person::couple), fullName(son));
    EXPECT_EQ(father.get(person::couple), "none");
}

TEST_F(Kin, OlderLinksByNameKeepWhatTheyGaveForEveryKindOfFamily) {
    // A full name is surname and given name run together: "Wu" and "Clerk" are looked up as
    // "WuClerk". "none" stands for no partner until a case overrides it.
    const auto named = [](const Record& someone, std::string_view surname, std::string_view givenName) {
        return someone.set(person::nameA, surname).set(person::nameB, givenName).set(person::couple, "none");
    };
    // A husband who works for the family, and one who was expelled.
    const Record clerk = named(addMember(40), "Wu", "Clerk");
    // addMember files everyone under familyData, so the record is taken off its end before the
    // next member follows.
    game().familyData.pop_back();
    game().staffData.push_back(clerk);
    const Record clerksWife = named(addMember(35, "female"), "Wu", "Mei").set(person::couple, "WuClerk");
    const Record expelled = named(addMember(40), "Qin", "Gone");
    game().familyData.pop_back();
    game().removeFamilyData.push_back(expelled);
    const Record widow = named(addMember(35, "female"), "Qin", "Lan").set(person::couple, "QinGone");
    const Record orphan = named(addMember(10), "Qin", "Xiao").set(person::father, "QinGone");
    // Twins of one name: the second's wife is nowhere, and the name is the husband's of a wife who is there.
    const Record twin = named(addMember(30), "Zhou", "Er");
    const Record otherTwin = named(addMember(30), "Zhou", "Er").set(person::couple, "ZhouFei");
    const Record twinsWife = named(addMember(30, "female"), "Lin", "Jing").set(person::couple, "ZhouEr");
    const Record twinsChild = named(addMember(5), "Zhou", "San").set(person::father, "ZhouEr");
    // Two who name a woman whose own husband is nowhere: the later is taken.
    const Record claimed = named(addMember(35, "female"), "Han", "Yu").set(person::couple, "HanNobody");
    const Record firstSuitor = named(addMember(35), "Han", "Da").set(person::couple, "HanYu");
    const Record secondSuitor = named(addMember(35), "Han", "Er").set(person::couple, "HanYu");
    // A link already kept by ID stays.
    const Record linked = named(addMember(8), "Wu", "Xiao").set(person::father, "WuClerk").set(person::fatherID, 99);
    // A link of 0 counts as unset and is resolved by name. The child with fatherID 99 is skipped,
    // since a 0 here would wipe out the link that has to survive.
    for (const Record& someone : game().familyData)
        if (someone != linked)
            someone.set(person::coupleID, 0).set(person::fatherID, 0).set(person::motherID, 0);

    initAliveFamilyData();
    // Claiming a wife writes a name back, but no ID: the first twin ends with "LinJing" and
    // coupleID 0, while his wife, who named him herself, gets his ID. The woman named by two shows
    // the later suitor's name, yet both suitors carry her ID.
    const struct {
        std::string_view who;
        Record person;
        std::string couple;
        int coupleID, fatherID;
    } expected[]{
        {"the clerk's wife", clerksWife, "WuClerk", clerk.get(person::ID), 0},
        {"the widow of the expelled", widow, "QinGone", 0, 0},
        {"the child of the expelled", orphan, "none", 0, 0},
        {"the first twin", twin, "LinJing", 0, 0},
        {"the second twin", otherTwin, "ZhouFei", 0, 0},
        {"the twin's wife", twinsWife, "ZhouEr", twin.get(person::ID), 0},
        {"the twins' child", twinsChild, "none", 0, twin.get(person::ID)},
        {"the woman named by two", claimed, "HanEr", 0, 0},
        {"her first suitor", firstSuitor, "HanYu", claimed.get(person::ID), 0},
        {"her second suitor", secondSuitor, "HanYu", claimed.get(person::ID), 0},
        {"the child linked by ID", linked, "none", 0, 99},
    };
    for (const auto& [who, someone, couple, coupleID, fatherID] : expected) {
        EXPECT_EQ(someone.get(person::couple), couple) << who;
        EXPECT_EQ(someone.get(person::coupleID), coupleID) << who;
        EXPECT_EQ(someone.get(person::fatherID), fatherID) << who;
    }
}

} // namespace
