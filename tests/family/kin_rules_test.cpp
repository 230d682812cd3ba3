#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "engine/platform/random.h"
#include "family/rules/abilities.h"
#include "family/rules/health.h"
#include "family/rules/kinship.h"
#include "family/rules/living_family.h"
#include "family/rules/older_records.h"
#include "support/game_test.h"

namespace {

using namespace GlobalFamilyClass;
using Kin = GameTest;

Record addMember(int age = 30, std::string_view gender = "male") {
    const int id = ++game().uniqueID;
    Record member;
    member.set(person::ID, id).set(person::nameA, "Shen").set(person::nameB, std::to_string(id));
    member.set(person::gender, gender).set(person::born, game().date - age * 366 - 2).set(person::state, "free");
    member.set(person::healthy, fullHealth).set(person::boss, false);
    game().familyData.push_back(member);
    addAlivePeople(member);
    return member;
}

TEST_F(Kin, AbilitiesFollowAffinityThenTheCapThenTheTreasureThenHealth) {
    game().bossID = addMember().get(person::ID);
    const Record member = addMember();
    member.set(person::Wuxing, 30).set(person::BaseShangxue, 28).set(person::Baowu, {"Shangdao", "Ditu"});
    ChangePersonAffinity(member.get(person::ID), 45);
    EXPECT_EQ(member.get(person::Shangxue), 45);
    EXPECT_EQ(member.get(person::Dili), 4);
    HealthyClass::HealthyChangeByData(member, -45);
    EXPECT_EQ(member.get(person::Shangxue), 24);
}

TEST_F(Kin, OnlyTheYearsCarryAffinityPastItsLimit) {
    game().bossID = addMember().get(person::ID);
    const Record member = addMember();
    const int deadID = addMember().set(person::dead, true).get(person::ID);
    ChangePersonAffinity(member.get(person::ID), 150);
    affinityYearCal();
    EXPECT_EQ(member.get(person::affinity).get(game().bossID), 101);
    EXPECT_FALSE(member.get(person::affinity).contains(deadID));
    ChangePersonAffinity(member.get(person::ID), 1);
    EXPECT_EQ(member.get(person::affinity).get(game().bossID), 100);
}

TEST_F(Kin, FitnessPutsOffIllnessButDoesNotHelpThePatient) {
    const Record elder = addMember(63).set(person::BaseTige, 25);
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
    const auto conceives = [&](int room, int headID) {
        game().homeMaxScale = room;
        game().bossID = headID;
        wife.set(person::healthy, fullHealth);
        HealthyClass::checkHealthy();
        return !game().huaiyunIDList.empty();
    };
    EXPECT_FALSE(conceives(2, 0));
    EXPECT_FALSE(conceives(3, husband.get(person::ID)));
    EXPECT_TRUE(conceives(3, 0));
    EXPECT_EQ(wife.get(person::huaiyun), game().date + 300);
}

TEST_F(Kin, LabelsFollowTheLineThroughEitherParent) {
    struct Relative {
        std::string_view gender;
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
    addMember().set(person::ID, first.get(person::ID));
    const Record wife = addMember(25, "female").set(person::huaiyun, 120).set(person::couple, fullName(first));
    wife.erase(person::ID);
    initFamilyMemberID();
    initAliveFamilyData();
    EXPECT_EQ(aliveFamilyData, (RecordList{first, wife}));
    EXPECT_EQ(first.get(person::Wuxing), 26);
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
    EXPECT_EQ(son.get(person::fatherID), father.get(person::ID));
    EXPECT_EQ(son.get(person::motherID), 0);
    EXPECT_EQ(son.get(person::coupleID), wife.get(person::ID));
    // Whoever names her is taken for her husband.
    EXPECT_EQ(wife.get(person::couple), fullName(son));
    EXPECT_EQ(father.get(person::couple), "none");
}

} // namespace
