/*
 * Moves goods between the caravan and a warehouse of six units through the warehouse window, and
 * checks what limits each direction. The fixture settles the family, sets the room and gives a
 * cart; a test then fills either side directly, opens the window, selects an entry and presses a
 * transfer button. The buttons act on the selected entry, so a selection must come first. Results
 * are read from the same cargo and warehouse records the window changes.
 */
#include "core/services/window_stack.h"
#include "core/state/records/cargo.h"
#include "market/rules/cargo.h"
#include "market/rules/warehouse_room.h"
#include "support/carts.h"
#include "support/city_visit.h"
#include "support/family.h"
#include "support/in_game_test.h"

namespace {

using dataToolClass::findSomeGoodNum;
using testing::ElementsAre;
using WareHouseWindowClass::returnWarehouseUse;

class Warehouse : public InGameTest {
protected:
    Warehouse() : InGameTest({.language = "CN"}) {
        settleDown(3);
        game().wareHouseMax = 6;
        giveCart("Niu");
    }

    // Fills the warehouse without the window; goods stored this way cost nothing unless a cost is
    // given.
    static void store(const std::string& good, int count, int cost = 0) {
        dataToolClass::wareHouseGoodsChange(good, count, cost, true);
    }

    void open() {
        enterService(player, "homeButton");
        player.click("wareHouseButton");
    }

    // Selects the first entry on the given side, either "team" or "warehouse".
    void choose(const std::string& side) { player.click(side + "//Content/*[0]"); }
};

TEST_F(Warehouse, GoodsGoInAndComeOutAgainAtTheirCost) {
    dataToolClass::changePlayerGoodsData("daogu", 5, 500);
    open();
    EXPECT_FALSE(player.canClick("putinButton"));

    choose("team");
    // A selection among the caravan's goods enables only the way in.
    EXPECT_FALSE(player.canClick("getoutButton"));
    player.click("putinButton");
    player.slide("dealWindow/Slider", 2);
    // Slider at 2 plus one press makes 3, so 2 of 5 sacks stay and the title reads 3/6.
    player.click("dealWindow/plusButton");
    player.click("dealWindow/OKButton");
    EXPECT_EQ(findSomeGoodNum("daogu"), 2);
    EXPECT_EQ(player.text("warehouseBgTitle"), "仓库容量 3/6");
    EXPECT_EQ(player.text("statuBg/Text"), "维护费(不收取)\n12文/天");

    choose("warehouse");
    player.click("getoutButtonAll");
    EXPECT_EQ(returnWarehouseUse(), 0);
    EXPECT_EQ(findSomeGoodNum("daogu"), 5);
    // The sacks that went in and the two that stayed cost the same, so the joined lot must still
    // show 500.
    EXPECT_EQ(dataToolClass::FindSomeGoodCost("daogu"), 500);

    player.back();
    EXPECT_EQ(backButtonClass::topWindow().name(), "zhaidiWindow") << "the quantity dialog stayed on the back stack";
}

// Four units are stored and two places are free, so storing all five sacks moves two and leaves
// three. A further try meets a full warehouse and gives an alert.
TEST_F(Warehouse, TakesNoMoreThanFits) {
    store("zhi", 4);
    dataToolClass::changePlayerGoodsData("daogu", 5, 500);
    open();
    choose("team");
    player.click("putinButtonAll");
    EXPECT_EQ(findSomeGoodNum("daogu"), 3);

    choose("team");
    player.click("putinButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("仓库容量已满"));
    EXPECT_EQ(returnWarehouseUse(), 6);
}

TEST_F(Warehouse, AFullCaravanTakesNoGoodsButAnyTreasure) {
    store("daogu", 3);
    store("biyufeicui", 2);
    // Far more than the cart can carry, so there is no room for even one sack.
    dataToolClass::changePlayerGoodsOnly("zhi", 500);
    open();
    choose("warehouse");
    player.click("getoutButtonAll");
    EXPECT_THAT(closeAlerts(), ElementsAre("商队载货量已满"));

    // The rice could not leave and still holds the first place, so the treasure is the second
    // entry.
    player.click("warehouse//Content/*[1]");
    player.click("getoutButtonAll");
    EXPECT_EQ(findSomeGoodNum("biyufeicui"), 2);
}

TEST_F(Warehouse, ACrewCountsUnits) {
    game().wareHouseMax = 10;
    store("daogu", 10);
    dataToolClass::changePlayerGoodsOnly("zhi", 5);
    // With loadMax set, room is counted in units and not in weight: 8 less the 5 carried leaves 3,
    // whatever a sack weighs.
    game().loadMax = 8;
    open();
    EXPECT_EQ(player.text("teamGoodsBgTitle"), "商队 5/8");
    choose("warehouse");
    player.click("getoutButtonAll");
    EXPECT_EQ(findSomeGoodNum("daogu"), 3);
}

} // namespace
