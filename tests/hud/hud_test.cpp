#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "people/rules/new_people.h"
#include "support/in_game_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using Hud = InGameTest;

TEST_F(Hud, TheMessagePanelFollowsTheNewsGoesBackToTheTopAndFolds) {
    for (int number = 1; number <= 30; ++number)
        sideWindowClass::addNewSideMessage(std::to_string(number));
    player.frames(2);
    const auto& list = player.find("sideWindow//Scroll View").get<engine::ScrollList>();
    ASSERT_GT(list.range().y, 0);
    EXPECT_EQ(list.offset().y, list.range().y);

    player.click("ToTheButton");
    player.seconds(0.5f);
    EXPECT_EQ(list.offset().y, 0);

    player.click("smallButton");
    player.seconds(0.3f);
    EXPECT_FALSE(player.isShown("sideWindow/Bg"));
    player.click("bigButton");
    player.seconds(0.3f);
    EXPECT_TRUE(player.canClick("ToTheButton"));
}

TEST_F(Hud, TheHistoryEmphasisesInAColourThatReadsOnPaperAndThePanelKeepsItsOwn) {
    GetCityData::TotalBuyNumByData(GetCityData::findCityData("zangke"), 25);
    player.frames(2);
    const auto newest = [&](std::string_view lines) { return player.findAll(lines).back().get<engine::Text>().text(); };
    EXPECT_THAT(newest("sideWindow//PCSideLine"), HasSubstr("<color=#FDFF92>"));

    player.click("historyButton");
    const std::string history = newest("messageHistoryWindow//messageLine/message");
    EXPECT_THAT(history, HasSubstr("<color=#986A4F>" + trans("zangke") + "</color>"));
    EXPECT_THAT(history, Not(HasSubstr("#FDFF92")));
}

TEST_F(Hud, TheMonthsSummarySlidesInOnceAndAgreesWithTheHeader) {
    game().staffData.push_back(generaPeopleClass::generaNewPeople(generaPeopleType::Staff).set(person::salary, 300));
    game().eduListID[7] = 3;
    game().totalWugongIncome = 250;
    toolClass::addMoney(0, moneyType::buyGood);
    EXPECT_EQ(player.text("MoneyText"), "10000文(-650/月)");

    player.click("MoneyText");
    player.click("MoneyText"); // Ignored while the panel slides.
    player.seconds(1);
    EXPECT_EQ(player.text("eduCostLabel"), "教育600文");
    EXPECT_EQ(player.text("restMonth"), "结余  -650文");

    player.click("MoneyText");
    player.seconds(1);
    EXPECT_FALSE(player.isShown("dailyCost"));
}

} // namespace
