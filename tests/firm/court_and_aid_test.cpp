/*
 * Plays three affairs of an established firm through their windows: tribute at court, which earns
 * a merger deed, the buy-out that spends such a deed, and the monthly aid an envoy brings to
 * cities. The tests set up cash, cargo and market shares directly, click through the windows, and
 * check the game state. YuanzhuCheck is called by hand to settle the aid, so no days have to pass.
 */
#include "firm/rules/buy_out.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/tribute.h"
#include "market/rules/cargo.h"
#include "support/in_game_test.h"
#include "support/split_market.h"

using namespace ShanghaoYuanzhuWindowClass;
using ShanghaoLongduanWindow::nationalShare;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FirmAffairs : public InGameTest {
protected:
    FirmAffairs() : InGameTest({.language = "EN"}) { giveBranch("zangke"); }

    void setCash(float cash) { game().money = cash; }

    void openFromFirmPage(std::string_view button) {
        // The button may still be covered when a test gets here, so the click waits until it can
        // land.
        player.waitUntil([&] { return player.canClick("shanghaoButton"); });
        player.click("shanghaoButton");
        player.click(button);
    }

    void attendCourtWith(int units) {
        // The request has to be drawn first, since it names the good that is then put into the
        // cargo.
        request.RefreshRenwu();
        dataToolClass::changePlayerGoodsData(request.GoodName1, units, 1);
        game().playerInCity = "changan";
        player.tap("changan");
        player.click("JinGongButton");
    }

    void handIn(float units) {
        player.click("Num/Button");
        player.slide("Slider", units);
        player.click("OKButton");
    }

    // A reference, so the tests see what the windows write to the request and can change it while
    // a dialog is open.
    JingongRenwuDataClass& request = game().JingongRenwuData;
};

TEST_F(FirmAffairs, ATributeEarnsTheDeedForABuyOut) {
    // The court wants 30. After 29 the tribute is refused and the dialog offers at most 1 more;
    // with that one handed in, 41 - 30 = 11 stay in the cargo.
    attendCourtWith(41);
    handIn(29);
    player.click("ComfirmButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("The tribute is not complete yet."));
    player.click("Num/Button");
    EXPECT_EQ(player.text("maxLabel"), "1");
    player.click("plusButton");
    player.click("OKButton");
    EXPECT_EQ(dataToolClass::findSomeGoodNum(request.GoodName1), 11);
    player.click("ComfirmButton");
    EXPECT_THAT(readMessages(), Contains("Received 1 merger deed."));
    EXPECT_TRUE(player.isShown("NoLabel"));
    player.click("closeButton");

    splitMarket("daogu", 75);
    const auto cities = dataToolClass::findCitysHaveSomeGood("daogu");
    // The price is the player's share in percent times the base value, for each city that sells
    // the good. One coin less must be refused without using up the deed.
    const auto price = static_cast<float>(75 * staticData::goodsBaseValue("daogu") * std::ssize(cities));
    setCash(price - 1);
    openFromFirmPage("buyOutButton");
    player.click("daogu/Caozuo/ShouGou");
    player.click("OKButton");
    closeAlerts();
    EXPECT_EQ(game().Jianbingwenshu, 1);
    setCash(price);
    player.click("OKButton");
    EXPECT_THAT(readMessages(), Contains(HasSubstr("bought your rivals out")));
    EXPECT_EQ(game().money, 0);
    EXPECT_EQ(game().Jianbingwenshu, 0);
    EXPECT_EQ(nationalShare("daogu"), 1);
    // The last city of the list is checked, so a buy-out that stopped early would show.
    EXPECT_EQ(firmTool::GoodZhangkongInCity(cities.back(), "daogu", "caifeng"), 0);
}

TEST_F(FirmAffairs, OnlyAMajorityShortOfTheWholeCanBeBoughtOutAndOnlyWithADeed) {
    // The shares sit on the limits: exactly half is too little, 51% is enough, and at 100% there
    // is nobody left to buy out. The filter therefore leaves shitou alone.
    splitMarket("daogu", 50);
    splitMarket("shitou", 51);
    splitMarket("longyan", 100);
    openFromFirmPage("buyOutButton");
    EXPECT_FALSE(player.canClick("daogu/Caozuo/ShouGou"));
    player.click("ShougouOnly");
    EXPECT_EQ(player.find("Content/*").name(), "shitou");
    player.click("ShouGou");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("no merger deed")));
}

TEST_F(FirmAffairs, GoodsStayInTheCargoIfTheRequestChangesUnderTheDialog) {
    attendCourtWith(10);
    const std::string good = request.GoodName1;
    player.click("Num/Button");
    player.slide("Slider", 10);
    // The dialog was opened for the old good. Confirming it must neither take that good nor count
    // its 10 units towards the new request.
    request.GoodName1 = "daogu";
    player.click("OKButton");
    EXPECT_EQ(dataToolClass::findSomeGoodNum(good), 10);
    EXPECT_EQ(player.text("Good1/Name"), "Rice");
    EXPECT_EQ(request.InputNum1, 0);
}

TEST_F(FirmAffairs, TheFifthTributeAloneBringsTheTreasureBowl) {
    for (int tribute = 1; tribute <= 6; ++tribute) {
        JingongWindowClass::completeTribute();
        // None for tributes one to four, one at the fifth, and still only one after the sixth.
        EXPECT_EQ(std::ranges::count(game().TeamPropList, "Jubaopen"), tribute >= 5 ? 1 : 0);
    }
    // More deeds than six tributes bring at one each, so the count has to stop at zero rather than
    // turn negative.
    JingongWindowClass::JianbingwenshuChange(-7);
    EXPECT_EQ(game().Jianbingwenshu, 0);
}

TEST_F(FirmAffairs, AnEnvoyAidsTheCityPickedOnTheMap) {
    hireOfficer(choosePeopleTypeEnum::Shizhe, 50);
    openFromFirmPage("aidButton");
    player.click("YuanzhuLine[1]/Caozuo/blueButton");
    player.seconds(0.3f);
    player.tap("copyFatherNode/zangke");
    EXPECT_EQ(player.text("YuanzhuLine[1]/CityName/Text"), "Zangke");
    EXPECT_EQ(RetuanTotalCostMonth(), 2000);

    // Pays for exactly three months at 2000. With an envoy of 50 the progress runs 50, 100, 150;
    // only above 100 does it turn into one point of contribution, and the remaining 50 is carried
    // on.
    setCash(6000);
    YuanzhuCheck();
    YuanzhuCheck();
    EXPECT_EQ(GetCityData::GongxianByName("zangke"), 0) << "exactly 100% is not yet enough";
    YuanzhuCheck();
    EXPECT_EQ(GetCityData::GongxianByName("zangke"), 1);
    EXPECT_EQ(game().YuanzhuData[1].Progress, 50);
    EXPECT_EQ(game().money, 0);

    player.click("YuanzhuLine[1]/Caozuo/redButton");
    EXPECT_EQ(game().YuanzhuData[1], YuanzhuDataClass());
}

TEST_F(FirmAffairs, AidPassesOverWhatItCannotPayAndDropsWhatTheEnvoyCannotServe) {
    hireOfficer(choosePeopleTypeEnum::Shizhe, 25);
    game().YuanzhuData = {{"yizhou", 10}, {"zangke", 10}, {"puan", 10}, {}, {}};
    // Too little for yizhou, which is skipped and keeps its 10. Zangke, next in line, is still
    // served: it costs 2000 and advances by the envoy's 25. Charm 25 keeps two slots open, so puan
    // in the third is cleared.
    setCash(9999);
    YuanzhuCheck();
    EXPECT_EQ(game().YuanzhuData, (std::vector<YuanzhuDataClass>{{"yizhou", 10}, {"zangke", 35}, {}, {}, {}}));
    EXPECT_EQ(game().money, 7999);
}

TEST_F(FirmAffairs, TheAidWindowOutlivesItsEnvoy) {
    hireOfficer(choosePeopleTypeEnum::Shizhe, 25);
    openFromFirmPage("aidButton");
    // Takes the envoy away behind the open window. The next click has to redraw it without an
    // officer: charm 0, no portrait and no lines.
    firmTool::SetGaoguan("Shizhe", 0);
    player.click("YuanzhuLine[0]/Caozuo/redButton");
    EXPECT_EQ(player.text("Meili/Text"), "0");
    EXPECT_FALSE(player.isShown("Shizhe/profile"));
    EXPECT_FALSE(player.isShown("YuanzhuLine"));
}

} // namespace
