/*
 * Plays through the family's mansion in the real windows: founding it, raising it, moving it to
 * another city, and being refused. The Mansion fixture holds the recurring steps: goods are bought
 * in the market, carried home, deposited with the builders and then built with. Results are read
 * both from the screen and from game(), where money, room, level and home city are kept. MoveCost
 * repeats one price check per language, and the last test needs no player, as it walks the table
 * of building materials.
 */
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "family/rules/education.h"
#include "market/rules/cargo.h"
#include "support/carts.h"
#include "support/city_visit.h"
#include "support/family.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Mansion : public InGameTest {
protected:
    Mansion() { game().money = 40'000; }

    void goHome() {
        player.seconds(0.2f);
        enterService(player, "homeButton");
    }

    // Expects the builders' window to be open. The material is the name of a row there, such as
    // "material1", and not the name of a good.
    void deposit(const std::string& material, float units) {
        player.click(material + "/inputButton");
        player.slide("dealWindow/Slider", units);
        player.click("OKButton");
    }

    /// Stocks the home market with a good, and buys all of it.
    void buy(const char* good, int units) {
        homeRice().set(cityGood::goodName, good).set(cityGood::inventory, units);
        player.seconds(0.2f);
        enterMarket(player);
        player.click("buyLine[0]/buyAllButton");
        readMessages();
        player.click("closeButton");
    }
};

TEST_F(Mansion, IsFoundedRaisedAndMovedByAPlayer) {
    for (int cart = 0; cart < 6; ++cart)
        giveCart("Niu");
    // Four of the ten needed are enough to have the building refused, and to show later that a
    // part delivery is kept when the window is closed.
    buy("mucai", 4);
    goHome();
    deposit("material1", 4);
    EXPECT_THAT(alertsOf("material2/inputButton"), ElementsAre("没有该材料"));
    EXPECT_THAT(alertsOf("buildButton"), ElementsAre("木材不足"));
    player.click("closeButton");

    game().money = 400'000;
    buy("mucai", 6);
    buy("shitou", 10);
    goHome();
    EXPECT_EQ(player.text("material1/count"), "4/10");
    deposit("material1", 6);
    deposit("material2", 10);
    EXPECT_THAT(alertsOf("material1/inputButton"), ElementsAre("该材料已足够"));
    // Read after the purchases, so that the differences below are the mansion's costs alone:
    // 20,000 to found it, 40,000 to raise it and 200,000 to move it.
    const float before = game().money;
    EXPECT_THAT(alertsOf("buildButton"), ElementsAre("新建宅邸落成"));
    EXPECT_EQ(game().homeMaxScale, 4);
    EXPECT_EQ(game().wareHouseMax, 2);

    // The full path is needed because the builders' window, which this opens, has a buildButton of
    // its own.
    player.click("zhaidiWindow/buildButton");
    EXPECT_THAT(alertsOf("buildButton"), ElementsAre("材料不足"));
    for (const auto& [material, good] : {std::pair("material1", "mucai"), {"material2", "shitou"}}) {
        // Hands over the goods without a purchase, so the money still differs from `before` by the
        // building costs alone.
        dataToolClass::changePlayerGoodsOnly(good, 12);
        deposit(material, 12);
    }
    player.click("buildButton");
    player.waitForText("扩建成功");
    closeAlerts();
    EXPECT_EQ(player.text("level/value"), "2 → 3");
    EXPECT_EQ(game().homeMaxScale, 7);
    EXPECT_EQ(game().money, before - 20'000 - 40'000);
    EXPECT_TRUE(game().playerGoodsData.empty());
    EXPECT_THAT(game().familyDashijiRecord.back(), HasSubstr("家族宅邸提升至2级"));
    player.click("closeButton");

    const Record head = dataToolClass::returnBossData();
    const Record spouse = giveSpouse();
    // giveChild takes the mother, who may be either the head or the spouse.
    const Record child = giveChild(isMale(head) ? spouse : head, 6);
    readMessages();
    player.click("familyButton");
    player.click("moveHouseButton");
    player.seconds(0.2f);
    player.tap("cityFatherNode/hangzhou");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("宅邸搬迁成功！"));
    EXPECT_EQ(game().money, before - 60'000 - 200'000);
    EXPECT_EQ(game().playerBase, "hangzhou");
    EXPECT_EQ(game().homeLv, 2);
    EXPECT_EQ(game().eduListID.get(child.get(person::ID)), 5);
    EXPECT_EQ(child.get(person::location), "hangzhou");
    EXPECT_NE(head.get(person::location), "hangzhou");
    player.seconds(0.2f);
    EXPECT_EQ(session().map.touchMode, TouchMode::map);
}

TEST_F(Mansion, AMoveThatIsRefusedCanBeBackedOutOf) {
    player.click("familyButton");
    player.click("moveHouseButton");
    player.seconds(0.2f);
    player.tap("cityFatherNode/changan");
    // The fixture's 40,000 falls short of the 400K that MoveCost reads for the same city.
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre(trans("银两不足")));
    player.click("cancelButton");
    player.seconds(0.2f);
    EXPECT_EQ(session().map.touchMode, TouchMode::pickHome);

    // Two steps lead out: cancelling the confirmation returns to the choice of a city, and going
    // back from there restores the window the choice began in.
    player.back();
    EXPECT_TRUE(player.canClick("moveHouseButton"));
    EXPECT_FALSE(player.isShown("bigMap/blackBg"));
    EXPECT_EQ(session().map.touchMode, TouchMode::window);
    EXPECT_EQ(game().playerBase, "zangke");
}

// The labels are one sum in three notations: 40万 is 40 * 10,000, the same as 400K.
struct CostInWords {
    std::string language;
    std::string_view label;
};

class MoveCost : public InGameTest, public testing::WithParamInterface<CostInWords> {
protected:
    // googletest sets the parameter before it constructs the fixture, so the language can be
    // chosen here.
    MoveCost() : InGameTest({.language = GetParam().language}) {}
};

TEST_P(MoveCost, NamesItsUnitInEveryLanguage) {
    player.click("familyButton");
    player.click("moveHouseButton");
    player.seconds(0.2f);
    player.tap("cityFatherNode/changan");
    EXPECT_EQ(player.text("comfirmMoveWindow//money/value"), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Languages, MoveCost,
                         testing::Values(CostInWords{"EN", "400K Coins"}, CostInWords{"CN", "40万文"},
                                         CostInWords{"TC", "40萬文"}),
                         [](const auto& test) { return test.param.language; });

TEST_F(Mansion, LeavingTheBuildersEarlyClosesNoOtherWindow) {
    settleDown(1);
    // With the materials already in place, the first click below opens the builders' window and
    // the second starts the work.
    game().inputMaterial1 = game().inputMaterial2 = 12;
    goHome();
    player.click("buildButton");
    player.click("buildButton");
    // Leaves while the work is still under way. Its completion arrives afterwards and must not
    // close the window then on top.
    player.rightClick();
    player.waitForText("扩建成功");
    closeAlerts();
    EXPECT_TRUE(player.isShown("buildFamilyWindow"));
}

TEST_F(Mansion, NeedsOnlyGoodsThatSomeCitySells) {
    for (int level = 0; level < homeDataClass::homeLvMax; ++level)
        for (const int index : {1, 2})
            EXPECT_NE(staticData::findGood(homeDataClass::reutrnHomeNeed(level).material(index)), nullptr) << level;
}

} // namespace
