/*
 * Checks the clinic and the use of items on the family head. The tests set age or health straight
 * on the head's record, then act through the clinic, the item window or the rule functions, and
 * read back fee, health, abilities and alerts. The record is a handle into the running game, so
 * what a test writes the windows see, and the other way round. Abilities depend on health and have
 * to be recalculated after it is changed by hand.
 */
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "people/rules/abilities.h"
#include "people/rules/clinic.h"
#include "people/rules/experience.h"
#include "people/rules/items.h"
#include "support/city_visit.h"
#include "support/family.h"
#include "support/in_game_test.h"

namespace {

using Texts = std::vector<std::string>;

class Care : public InGameTest {
protected:
    Care() : InGameTest({.language = "CN"}) {}

    // A year counts as 1461 / 4 days, so 20 years are 7305. The extra 100 days put the head safely
    // past the birthday, where rounding cannot cost a year.
    void setAge(int years) const { head.set(person::born, game().date - years * 1461 / 4 - 100); }

    void sicken(int health) const {
        head.set(person::healthy, health);
        // Without this the abilities would still be those of the former health.
        GlobalFamilyClass::recalPeopleAblity(head);
    }

    void openItemsForHead() {
        player.click("teamButton");
        player.click("Leader/Text");
        player.click("Bottom/DaojuButton");
    }

    void choose(std::string_view item) { player.click(player.row("DaojuWindow//Content", item)); }

    // Closes the alerts as it reads them, so the next click is not blocked.
    Texts use() {
        player.click("ComfirmButton");
        return closeAlerts();
    }

    // Fetched once the base class has set up the game, since it points into that game's data.
    Record head = dataToolClass::returnBossData();
};

// At health 40 there are 60 points to cure. The fees fit 10 coins per point and year of age, plus
// 5,000 for each year past 50: at 60 that is 36,000 + 50,000. The chance loses a point a year
// after 25, so 60 gives 65, and it stops at 100 and at 0.
TEST_F(Care, TheFeeAndTheChanceFollowAgeAndIllness) {
    struct Case {
        int age, cost, rate;
    };
    head.set(person::healthy, 40);
    for (const auto [age, cost, rate] :
         {Case{0, 0, 100}, {20, 12'000, 100}, {30, 18'000, 95}, {60, 86'000, 65}, {130, 478'000, 0}}) {
        setAge(age);
        EXPECT_EQ(yiguanWindowClass::quoteTreatment(head).treatCost, cost) << age;
        EXPECT_EQ(yiguanWindowClass::quoteTreatment(head).treatRate, rate) << age;
    }
}

// Health 80 is the lowest this clinic takes, so 79 is turned away with one line of dialogue.
// Curing the 20 missing points costs 3,200.
TEST_F(Care, ASmallClinicCuresALightIllnessAndTurnsAwayAGraveOne) {
    sicken(79);
    enterService(player, "yiguanButton");
    EXPECT_EQ(readDialogue().size(), 1u);
    EXPECT_TRUE(player.isShown("noneIll"));

    player.back();
    sicken(80);
    player.click("yiguanButton");
    player.click("illPeopleLine");
    player.click("treatButton");
    EXPECT_EQ(readMessages(), Texts{"治疗成功"});
    EXPECT_EQ(game().money, 10'000 - 3'200);
    EXPECT_EQ(head.get(person::healthy), 100);
    EXPECT_EQ(head.get(person::Tige), 10);
    EXPECT_FALSE(player.isShown("treatButton"));
}

// The patient dies between the choice and the treatment, so the state must be checked again at the
// click. Otherwise the fee would be taken and the dead spouse's health restored.
TEST_F(Care, APatientWhoDiesWhileChosenIsNeitherChargedForNorCured) {
    game().firstYiguanWindow = true;
    const Record spouse = giveSpouse().set(person::healthy, 90);
    enterService(player, "yiguanButton");
    player.click("illPeopleLine");
    spouse.set(person::dead, true).set(person::healthy, 0);
    player.click("treatButton");
    EXPECT_EQ(game().money, 10'000);
    EXPECT_EQ(spouse.get(person::healthy), 0);
    EXPECT_TRUE(player.isShown("noneIll"));
}

// The uses of a year are counted together across kinds of item. One book and three sweets make
// four, the medicine passes on the last free use, and the second book is refused.
TEST_F(Care, ABookAGiftAndMedicineTakeEffectUntilTheYearsLimit) {
    for (const char* item : {"WuyiEXPMid", "Tangguo", "Jinchuangyao"})
        DaojuWindowClass::ChangeDaojuData(item, 3);
    sicken(50);
    openItemsForHead();

    choose("武艺经验书(中)");
    EXPECT_EQ(use().size(), 1u);
    EXPECT_NEAR(GetPeopleData::GetEXP(head, PeopleKeyEnum::BaseWuyi), 50 + 20 / 5.0, 10);

    choose("糖果");
    // Takes all three sweets at 2 points each, so the gain is 6 and none are left to show.
    player.click("MaxButton");
    EXPECT_EQ(use(), Texts{"好感度 + 6"});
    EXPECT_FALSE(player.isShown("Right")) << "the last sweet is gone";

    choose("金疮药");
    player.fillIn("Input", "3");
    EXPECT_EQ(use(), Texts{"健康值恢复了50点"}) << "one use left lets a whole batch pass";
    EXPECT_GE(head.get(person::Tige), 10) << "the abilities recover with the health";

    choose("武艺经验书(中)");
    EXPECT_EQ(use(), Texts{"今年已经接收了很多道具，明年再来吧"});
    // The refused book is not used up: of three, only the first is gone.
    EXPECT_EQ(game().DaojuDic.get("WuyiEXPMid"), 2);
}

// The right gift gains 5 and any other 2. The first two rows differ only in age and set the border
// between 15 and 16.
TEST_F(Care, EachGiftDelightsItsOwnKind) {
    struct Case {
        const char *gift, *gender;
        int age, gain;
    };
    for (const auto [gift, gender, age, gain] : {Case{"Meiguihua", "female", 16, 5},
                                                 {"Meiguihua", "female", 15, 2},
                                                 {"Tangguo", "male", 15, 5},
                                                 {"Wuju", "male", 16, 5},
                                                 {"Wuju", "female", 30, 2}}) {
        head.set(person::gender, gender);
        setAge(age);
        DaojuWindowClass::DaojuUse(head, gift, 1);
        EXPECT_EQ(closeAlerts(), Texts{"好感度 + " + std::to_string(gain)}) << gift << age;
    }
}

// Twelve sweets are held. Empty text, words and 0 become 1; 13 becomes 12, and so does a number
// too long for an integer, which must not wrap round or fall back to 1.
TEST_F(Care, ATypedCountStaysBetweenOneAndWhatIsHeld) {
    DaojuWindowClass::ChangeDaojuData("Tangguo", 12);
    openItemsForHead();
    choose("糖果");
    for (const auto& [typed, count] :
         {std::pair{"7", "7"}, {"", "1"}, {"13", "12"}, {"many", "1"}, {"99999999999999999999", "12"}, {"0", "1"}}) {
        player.fillIn("Input", typed);
        // The text is corrected when it is entered, not while it is typed.
        player.key("enter");
        EXPECT_EQ(player.text("Input"), count) << typed;
    }
}

// The window is opened first empty and then filled, so a label left from the first opening would
// show here.
TEST_F(Care, TheBagStopsSayingItIsEmptyOnceItHoldsSomething) {
    player.click("menuGroup/DaojuButton");
    player.click("DaojuButton");
    EXPECT_TRUE(player.isShown("NoLabel"));
    player.back();
    DaojuWindowClass::ChangeDaojuData("Wuju", 1);
    player.click("DaojuButton");
    choose("武具");
    EXPECT_FALSE(player.isShown("NoLabel"));
    EXPECT_FALSE(player.isShown("ComfirmButton")) << "the bag only shows";
}

} // namespace
