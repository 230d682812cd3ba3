/*
 * Follows children through schooling, from the age at which lessons may begin to adulthood and
 * succession, and then adults through paid study. Some tests click through the windows and let the
 * clock run; others call the monthly education step directly with scripted random numbers, so that
 * gains and fees can be worked out exactly. The enrolment map from a person's ID to a teacher's
 * level links both ways.
 */
#include "core/services/window_stack.h"
#include "engine/platform/random.h"
#include "family/rules/education.h"
#include "support/family.h"
#include "support/in_game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class School : public InGameTest {
protected:
    School() {
        settleDown();
        const Record spouse = giveSpouse();
        mother = isMale(spouse) ? dataToolClass::returnBossData() : spouse;
        // Runs after the spouse has been given, so that the setting reaches both partners.
        for (const Record& parent : game().familyData)
            parent.set(person::autoShengyu, false);
    }

    // A teacher of 0 leaves the child out of the enrolment map; other values are stored as the
    // teacher's level.
    Record child(int age, int teacher = 0) {
        const Record born = giveChild(mother, age);
        readMessages();
        if (teacher != 0)
            game().eduListID[born.get(person::ID)] = teacher;
        return born;
    }

    /// Lets the clock run until it has something to say.
    std::vector<std::string> runUntilNews() {
        player.seconds(0.2f);
        // The same key sets the clock going here and halts it after the news, so the clock should
        // be standing when this is called.
        player.key("space");
        player.waitUntil(isMessageShowing, "news", 40);
        std::vector<std::string> news = readMessages();
        player.seconds(0.2f);
        player.key("space");
        return news;
    }

    Record mother;
};

TEST_F(School, TakesAChildFromItsFirstLessonToTheHeadOfTheFamily) {
    const Record heir = child(4);
    EXPECT_THAT(runUntilNews(), ElementsAre("有孩童达到可教育年龄"));
    player.click("familyButton");
    player.click("eduButton");
    player.click("childLine");
    // One teacher can be hired at first; the other five lines are locked.
    EXPECT_EQ(player.findAll("lockTeacherLine").size(), 5U);
    player.click("teacherLine");
    EXPECT_EQ(player.text("costLabel"), "当前教育花费150文/月");
    player.click("closeButton");

    // Moves the birth back twelve years, from 4 to 16. Counting 366 days for each leaves no year
    // short.
    heir.add(person::born, -12 * 366);
    const auto news = runUntilNews();
    ASSERT_EQ(news.size(), 2U);
    EXPECT_THAT(news[0], HasSubstr(fullName(heir) + "成年了"));
    EXPECT_TRUE(game().eduListID.empty());
    // One monthly fee of 150 was booked before coming of age ended the enrolment.
    EXPECT_EQ(game().otherCostYear, 150);

    player.click("familyButton");
    player.click("wugongButton");
    EXPECT_TRUE(sees(player, fullName(heir)));
    player.back();
    player.click("heirButton");
    player.click(player.row("choosePeopleWindow//Scroll View/Viewport/Content", fullName(heir)));
    player.click("chooseButton");
    player.click("OKButton");
    readMessages();
    EXPECT_EQ(game().bossID, heir.get(person::ID));

    closeButtonClass::closeButtonFuncStatic();
    player.click("familyButton");
    player.click("dashijiButton");
    EXPECT_TRUE(sees(player, "成为第一代家主"));
    EXPECT_TRUE(sees(player, "卸任第1代家主"));
    EXPECT_TRUE(sees(player, "成为第2代家主"));
}

TEST_F(School, AptitudeAndSpecialtiesRaiseTheChance) {
    const Record pupil = child(15, 6).set(person::Wuxing, 50).set(person::GoodAt, {"Dili"});
    // A deep copy, because a plain Record would share its values with the pupil and hide the
    // gains.
    const Record before = pupil.deepCopy();
    // The threshold is 45, and 60 for geography, the ninth ability.
    engine::scriptRandomFloats({44.9f, 45, 59, 59, 59, 59, 59, 59, 59, 1});
    eduWindowClass::childEdu();
    std::vector<int> gains;
    for (const Key<int> ability : person::baseAbilities)
        gains.push_back(pupil.get(ability) - before.get(ability));
    // The rolls are used in the order of the abilities, and a roll must lie below the threshold:
    // 44.9 succeeds and 45 does not. The 59 fails seven times over except in ninth place, where
    // the threshold is 60.
    EXPECT_THAT(gains, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(pupil.get(person::Dili), before.get(person::Dili) + 1);
}

TEST_F(School, AutomaticEducationChargesAndStoresTheLevelOfTheResidence) {
    const int id = child(8, 5).get(person::ID);
    game().eduListID[999] = 1; // Nobody: pays once more, and is dropped.
    game().AutoEdu = true;
    const float before = game().money;
    eduWindowClass::childEdu();
    EXPECT_EQ(game().money, before - 2 * 150);
    // The teacher of level 5 is replaced by level 1, that of the residence, and the fee of 150 is
    // charged for the child and for the unknown ID.
    EXPECT_EQ(game().eduListID, (IntIntMap{{id, 1}}));
}

TEST_F(School, AFeeThatBringsDebtEndsAllSchoolingForGood) {
    child(8, 2);
    child(9, 2);
    game().AutoEdu = true;
    game().money = 10;
    game().moneyProtectUse = true;
    eduWindowClass::childEdu();
    EXPECT_TRUE(game().eduListID.empty());
}

TEST_F(School, NoFeeIsDueNorLessonGivenOnceSchoolingHasStopped) {
    child(8, 1);
    const Record second = child(9, 1);
    const Record before = second.deepCopy();
    game().money = 100;
    game().moneyProtectUse = true;
    engine::scriptRandomFloats(std::vector<float>(20, 1));
    eduWindowClass::childEdu();
    // The first fee takes 100 down to -50. A second would have made it -200, so schooling stopped
    // in between.
    EXPECT_EQ(game().money, -50);
    for (const Key<int> ability : person::baseAbilities)
        EXPECT_EQ(second.get(ability), before.get(ability));
}

TEST_F(School, TheChosenTeacherIsDismissedByASecondClick) {
    child(3);
    // Of the ages 3, 15 and 16, only 15 is of school age, so the first line is this child and the
    // toggle enrols nobody else.
    const int id = child(15, 1).get(person::ID);
    child(16);
    windowManagerClass::onlyOpenNewWindow("eduWindow");
    player.click("childLine");
    player.click("teacherLine");
    EXPECT_EQ(player.text("childLine/edu"), "未受教育中");
    EXPECT_TRUE(game().eduListID.empty());
    player.click("autoEduToggle");
    EXPECT_EQ(game().eduListID, (IntIntMap{{id, 1}}));
}

class Academy : public InGameTest {};

TEST_F(Academy, TakesTheFeeAndAMonthWhateverComesOfIt) {
    const Record head = dataToolClass::returnBossData().set(person::guanli, 9).set(person::koucai, 30);
    game().money = 14'000;
    windowManagerClass::onlyOpenNewWindow("XueTangWindow");
    // This ability already stands at the limit of 30, so the click brings a refusal and no study.
    player.click("koucai/studyButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("升级宅邸以提升能力上限，当前上限:30"));

    const auto study = [&](const char* button, int roll) {
        player.click(button);
        // Scripted after the click and before the wait, so the roll is in place when the outcome
        // is drawn.
        engine::scriptRandomInts({roll});
        player.waitFor("alertWindow");
        return readMessages();
    };
    EXPECT_THAT(study("guanli/studyButton", 75), Contains("能力没有得到提升"));
    EXPECT_EQ(game().money, 0);
    // A roll of 79 succeeds for an ability of 0, while 75 failed for one of 9: the chance shrinks
    // as the ability grows.
    EXPECT_THAT(study("meili/studyButton", 79), Contains("魅力增加1"));
    EXPECT_EQ(head.get(person::meili), 1);
    EXPECT_EQ(head.get(person::guanli), 9);
    // Both studies have moved the date on, the failed one included.
    EXPECT_EQ(game().date, 61);
    EXPECT_TRUE(game().gamePause);
    EXPECT_TRUE(player.isShown("XueTangWindow"));
}

} // namespace
