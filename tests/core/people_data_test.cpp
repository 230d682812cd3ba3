/*
 * Exercises the rules that read and change people: lookup by ID or name, display names,
 * experience, item allowance and marriage chance, and then the caravan totals built on them. The
 * people come from someone() and are placed in the shared game and session state, where the
 * lookups search. Records act as handles, so a change made through a local one shows up in the
 * lists too.
 */
#include "core/rules/people_data.h"

#include "core/rules/caravan_data.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "people/rules/experience.h"

#include <gtest/gtest.h>

namespace {

// Each call makes a separate record. Records compare by identity, so two people with the same ID
// can still be told apart and an expectation shows which list a lookup answered from.
Record someone(int id) {
    return Record()
        .set(person::ID, id)
        .set(person::nameA, "Li")
        .set(person::nameB, "Bai")
        .set(person::gender, "male")
        .set(person::born, 1)
        .set(person::dead, false);
}

TEST(People, TheFamilyIsSearchedFirstAndCandidatesLast) {
    // The IDs overlap on purpose: 1 is in family and staff, 2 in staff and candidates, 3 only
    // among candidates. Each lookup below must therefore stop at the earlier list.
    game().familyData = {someone(1)};
    game().staffData = {someone(1), someone(2)};
    session().people.staffList = {someone(2), someone(3)};

    EXPECT_EQ(FindClass::FindPeopleWithID(1), game().familyData[0]);
    EXPECT_EQ(FindClass::FindPeopleWithID(2), game().staffData[1]);
    EXPECT_EQ(FindClass::FindPeopleWithID(3), session().people.staffList[1]);
    EXPECT_EQ(dataToolClass::findPeopleDataWithName("LiBai"), game().familyData[0]);

    // A miss yields an empty record that can be written to. The write must not leak into the next
    // miss, or a later lookup would find a person who does not exist.
    FindClass::FindPeopleWithID(0).set(person::ID, 9);
    EXPECT_TRUE(FindClass::FindPeopleWithID(0).empty());
    EXPECT_EQ(FindClass::returnPeopleNameWithID(0), "");
}

TEST(People, ANameIsShownByItsLanguageWhateverTheScriptOfItsParts) {
    struct Case {
        const char* language;
        const char* surname;
        const char* givenName;
        const char* shown;
    };
    LanguageData::onCreate();
    // The local handle and the list entry are one record, so renaming poet in the loop also
    // changes what the lookup by ID finds.
    const Record poet = game().familyData.emplace_back(someone(1));
    // CN and TC put the surname first without a space, EN puts it last after a space, whatever
    // script the parts use. An empty part leaves no stray space behind.
    for (const Case& c : {Case{"CN", "Li", "Bai", "LiBai"},
                          {"CN", "欧阳", "雷", "欧阳雷"},
                          {"CN", "欧阳", "Lei", "欧阳Lei"},
                          {"TC", "歐陽", "雷", "歐陽雷"},
                          {"EN", "Li", "Bai", "Bai Li"},
                          {"EN", "欧阳", "Lei", "Lei 欧阳"},
                          {"EN", "Smith", "雷", "雷 Smith"},
                          {"EN", "欧阳", "雷", "雷 欧阳"},
                          {"EN", "Li", "", "Li"},
                          {"EN", "", "Bai", "Bai"}}) {
        CoverClass::sysData.language = c.language;
        poet.set(person::nameA, c.surname).set(person::nameB, c.givenName);
        EXPECT_EQ(GetPeopleData::DisplayName(c.surname, c.givenName), c.shown) << c.language;
        EXPECT_EQ(GetPeopleData::Name(poet), c.shown) << c.language;
        EXPECT_EQ(FindClass::returnPeopleNameWithID(1), c.shown) << c.language;
    }
}

TEST(People, OnlyTheDisplayNameIsTurnedRoundInEnglish) {
    LanguageData::onCreate();
    const Record poet = game().familyData.emplace_back(someone(1));
    EXPECT_EQ(GetPeopleData::Name(poet), "LiBai");

    CoverClass::sysData.language = "EN";
    EXPECT_EQ(GetPeopleData::Name(poet), "Bai Li");
    // Lookup by name keeps using surname plus given name, so it finds LiBai even while Bai Li is
    // shown.
    EXPECT_EQ(dataToolClass::findPeopleDataWithName("LiBai"), poet);
    EXPECT_EQ(GetPeopleData::NameWithColor(poet, false), "<color=#486B91>Bai Li</color>");
    // The bracketed 61 is the stored age at death, not an age worked out from the birth day.
    poet.set(person::gender, "female").set(person::dead, true).set(person::deadAge, 61);
    EXPECT_EQ(GetPeopleData::NameWithColor(poet, true), "<color=#D8848D>Bai Li(61)</color>");
    EXPECT_THROW(GetPeopleData::Name(Record()), RecordError);
}

TEST(People, ExperienceBecomesPointsButALossNeverCostsOne) {
    // Gifted and well, so that the abilities follow the base ones.
    const Record pupil = someone(1).set(person::story, {}).set(person::Wuxing, 100).set(person::healthy, 100);
    EXPECT_EQ(GetPeopleData::GetEXP(pupil, PeopleKeyEnum::BaseMeili), 0);
    // Asking for the experience has already created its entry.
    EXPECT_TRUE(pupil.get(person::EXPDic).contains("BaseMeili"));
    // Each point costs 100 here: 250.5 buys two points and leaves 50.5.
    EXPECT_EQ(GetPeopleData::GetEXP(pupil, PeopleKeyEnum::BaseMeili, 250.5F), 50.5F);
    // 50.5 - 80 would be negative, so it stops at 0, and the two points already gained stay. The
    // story holds a single entry, from the gain.
    EXPECT_EQ(GetPeopleData::GetEXP(pupil, PeopleKeyEnum::BaseMeili, -80), 0);
    EXPECT_EQ(GetPeopleData::BaseMeili(pupil, false, 5), 2);
    EXPECT_EQ(GetPeopleData::Meili(pupil), 2);
    ASSERT_EQ(pupil.get(person::story).size(), 1U);
    EXPECT_TRUE(pupil.get(person::story)[0].ends_with("2"));
}

TEST(People, TheItemAllowanceRenewsEachYear) {
    const Record patient = someone(1);
    GetPeopleData::UseDaojuTimes(patient, 3);
    // A negative use is ignored: 5 - 3 leaves 2, and it does not hand any back. The next use of 3
    // exceeds the 2 left and stops at 0.
    GetPeopleData::UseDaojuTimes(patient, -2);
    EXPECT_EQ(GetPeopleData::RestDaojuTimes(patient), 2);
    GetPeopleData::UseDaojuTimes(patient, 3);
    EXPECT_EQ(GetPeopleData::RestDaojuTimes(patient), 0);
    // Day 367 is the first day of year 1, which brings back the full allowance of 5.
    game().date = 367;
    EXPECT_EQ(GetPeopleData::RestDaojuTimes(patient), 5);
}

TEST(People, TheMarriageChanceWeighsCharmAgainstTheCandidate) {
    const Record candidate = someone(2).set(person::Tige, 10).set(person::Zhili, 10).set(person::Meili, 70);
    // Without a chosen family member there is nobody to compare, so the chance is 0.
    EXPECT_EQ(GetPeopleData::MarryRate(candidate), 0);
    session().family.ChooseFamilyMarryMember = someone(1).set(person::Meili, 20);
    // The figures agree with charm 20 against the candidate's mean ability, (10 + 10 + 70) / 3 =
    // 30, which rounds to 67 percent. With charm 5 the mean falls to about 8.3 and the chance is
    // capped at 100.
    EXPECT_EQ(GetPeopleData::MarryRate(candidate), 67);
    EXPECT_EQ(GetPeopleData::MarryRate(candidate.set(person::Meili, 5)), 100);
}

TEST(People, AReadByNameTellsAnotherKindFromAMissingText) {
    // ID is present but holds an int, hence nullopt; an absent text reads as empty.
    EXPECT_EQ(DictionaryExtensionClass::getString(someone(1), "ID"), std::nullopt);
    EXPECT_EQ(DictionaryExtensionClass::getString(someone(1), "state"), "");
}

TEST(Caravan, TotalsSkipVacantPostsAndPeopleWhoAreGone) {
    // The second relative has no ID, which reads as 0. If an unfilled post matched it, the total
    // would jump by 100.
    game().familyData = {someone(1).set(person::Tige, 12), Record().set(person::Tige, 100)};
    game().staffData = {someone(2).set(person::Tige, 7)};
    game().bossID = 1;
    game().subLeaderID1 = 99;
    EXPECT_EQ(GetTeamData::TotalTige(), 12);
    game().subLeaderID2 = 2;
    EXPECT_EQ(GetTeamData::TotalTige(), 19);
}

TEST(Caravan, FatigueFitsUpToTheMaximumWithProps) {
    game().PilaoValueFloat = 90;
    // 90 + 10 just reaches the limit of 100, and half a point more does not fit. With the prop
    // even 90 + 60 = 150 is allowed.
    EXPECT_TRUE(GetMainData::GetPilaoRest(10));
    EXPECT_FALSE(GetMainData::GetPilaoRest(10.5F));
    game().TeamPropList = {"Bingchuanchongcao"};
    EXPECT_TRUE(GetMainData::GetPilaoRest(60));
}

} // namespace
