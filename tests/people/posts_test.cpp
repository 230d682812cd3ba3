/*
 * Checks the rules behind posts directly, with hardly any clicking: who holds a post, what an
 * ability is worth in it, and how two holders change places. People are hired or married in
 * through the support helpers, appointed, and then compared by ID with the post's entry in the
 * game. The branch manager's post also depends on the city currently set in the session, which has
 * to be chosen before the appointment.
 */
#include "core/rules/caravan_data.h"
#include "core/rules/people_data.h"
#include "core/state/records/treasure.h"
#include "core/state/session.h"
#include "family/rules/pregnancy.h"
#include "people/rules/appointments.h"
#include "people/rules/departures.h"
#include "people/rules/health.h"
#include "people/rules/posts.h"
#include "people/rules/team_posts.h"
#include "people/rules/treasures.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/in_game_test.h"

namespace {

using enum choosePeopleTypeEnum;
using namespace TeamPositionClass;

class Posts : public InGameTest {
protected:
    // Returns the person so that an appointment can stand inside a declaration. A refused
    // appointment is reported as a failure, but the test carries on.
    static Record appointed(const Record& someone, choosePeopleTypeEnum post) {
        EXPECT_TRUE(appoint(someone, post));
        return someone;
    }

    static int idOf(const Record& someone) { return someone.get(person::ID); }

    // The treasure just added is the last in the list. The returned record shares its data with
    // that entry, so a later change of holder can be read from it.
    static Record treasureFor(const Record& holder, std::string_view name) {
        BaowuWindowClass::AddNewBaowu(name);
        BaowuWindowClass::give(game().BaowuData.back(), holder);
        return game().BaowuData.back();
    }

    const Record head = dataToolClass::returnBossData();
};

// The checks build on one another: the head alone with Tige 10 yields 1, then a guard is added,
// strengthened and supported by a prop.
TEST_F(Posts, GuardPowerIsSummedInSinglePrecision) {
    head.set(person::Tige, 10);
    EXPECT_EQ(ReturnHuweiLi(), 1);
    const Record guard = appointed(hireClerk(12), Huwei).set(person::Wuyi, 2);
    EXPECT_EQ(ReturnHuweiLi(), 21);
    guard.set(person::Tige, 20).set(person::Wuyi, 20);
    EXPECT_EQ(ReturnHuweiLi(), 52);
    game().TeamPropList.emplace_back("Guangongxiang");
    EXPECT_EQ(ReturnHuweiLi(), 105);
}

TEST_F(Posts, EachSpecialistServesWithTheirOwnAbilities) {
    for (const auto post : crewPosts)
        appointed(hireClerk(50), post);
    EXPECT_EQ(TeamWindowClass_2_0::MemberCount(), 8);
    // All were hired at 50, so each effect shows its own rate: the cook's 0.35 is 0.007 a point.
    EXPECT_FLOAT_EQ(XiangdaoEffect(), 12.5f);
    EXPECT_FLOAT_EQ(ReturnYijiaLi(), 10);
    EXPECT_FLOAT_EQ(ChushiEffect(), 0.35f);
    vacate(Gongjiang);
    EXPECT_EQ(GongjiangEffect(), 0);
    // The last person hired holds the last of crewPosts, so this line relies on Gongjiang being
    // the final entry there.
    EXPECT_EQ(game().staffData.back().get(person::state), "free");
}

TEST_F(Posts, ManagersExchangeBranches) {
    session().firm.currentCityName = "guilin";
    const Record first = appointed(hireClerk(10), chooseFirmZhangGui);
    session().firm.currentCityName = "zangke";
    const Record second = appointed(hireClerk(10), chooseFirmZhangGui);
    // The current city is zangke, so this moves the first manager there. The second must receive
    // guilin in return, although that is not the current city.
    appointed(first, chooseFirmZhangGui);
    EXPECT_EQ(game().ZhanguiIDList.at("zangke"), idOf(first));
    EXPECT_EQ(game().ZhanguiIDList.at("guilin"), idOf(second));
    // The exchange touches two cities and must leave the session's choice as it was.
    EXPECT_EQ(session().firm.currentCityName, "zangke");
}

TEST_F(Posts, TheOldHeadTakesOverTheHeirsBranch) {
    session().firm.currentCityName = "guilin";
    const Record heir = appointed(giveSpouse(), chooseFirmZhangGui);
    // The session now points at another city than the heir's branch. The old head must get guilin,
    // the branch given up, and not the one currently set, where the list reads 0 for no manager.
    session().firm.currentCityName = "zangke";
    appointed(heir, Leader);
    EXPECT_EQ(game().bossID, idOf(heir));
    EXPECT_EQ(game().bossDaiShu, 2);
    EXPECT_EQ(game().ZhanguiIDList.at("guilin"), idOf(head));
    EXPECT_EQ(game().ZhanguiIDList.get("zangke"), 0);
    EXPECT_TRUE(head.get(person::BeBoss) && !head.get(person::boss));
}

TEST_F(Posts, DeathEndsPostMarriagePregnancyAndTreasure) {
    const Record spouse = appointed(giveSpouse(), Chushi);
    const Record item = treasureFor(spouse, BaowuWindowClass::BaowuLevel1.front());
    beginPregnancy(spouse, game().date);
    HealthyClass::HealthyChangeByData(spouse, -fullHealth);
    EXPECT_TRUE(spouse.get(person::dead));
    EXPECT_EQ(game().ChushiID, 0);
    // The link is cut on one side only: the survivor is free to marry again, while the dead spouse
    // still points to the head.
    EXPECT_EQ(head.get(person::coupleID), 0);
    EXPECT_EQ(spouse.get(person::coupleID), idOf(head));
    EXPECT_EQ(spouse.get(person::huaiyun), 0);
    EXPECT_TRUE(game().huaiyunIDList.empty());
    EXPECT_EQ(item.get(treasure::PeopleID), 0);
    // The dead stay in the family list, so code that walks through it has to check for them.
    EXPECT_EQ(game().familyData.size(), 2);
    EXPECT_EQ(closeAlerts().size(), 1);
}

TEST_F(Posts, TwoHoldersExchangeTreasures) {
    const Record clerk = hireClerk(10);
    const Record first = treasureFor(head, BaowuWindowClass::BaowuLevel1[0]);
    const Record second = treasureFor(clerk, BaowuWindowClass::BaowuLevel1[1]);
    // The clerk already holds a treasure, so granting another is an exchange and the head receives
    // the clerk's. Granting it again to its present holder changes nothing and returns false.
    EXPECT_TRUE(grantTreasure(first, clerk));
    EXPECT_EQ(BaowuWindowClass::GetPeopleBaowu(clerk), first);
    EXPECT_EQ(BaowuWindowClass::GetPeopleBaowu(head), second);
    EXPECT_FALSE(grantTreasure(first, clerk));
}

TEST_F(Posts, HiringTakesAMonthsWageInAdvance) {
    const Record recruit = generaPeopleClass::generaNewPeople(generaPeopleType::Staff);
    session().people.staffList = {recruit};
    // A wage one above the money at hand is refused and leaves the candidate available. A wage
    // equal to the money is accepted and leaves exactly 0.
    EXPECT_FALSE(hire(recruit.set(person::salary, static_cast<int>(game().money) + 1)));
    EXPECT_TRUE(hire(recruit.set(person::salary, static_cast<int>(game().money))));
    EXPECT_EQ(game().money, 0);
    EXPECT_TRUE(session().people.staffList.empty());
}

} // namespace
