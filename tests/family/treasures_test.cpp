/*
 * Covers three kinds of valuables: treasures that people hold, rare goods bought with fame, and
 * heirlooms raised with those goods. The tests set up game state directly, act through windows or
 * rule functions, and then compare alerts with the stored records. A treasure's link to its holder
 * is kept on both sides, in the treasure's PeopleID and in the person's list, so several tests
 * check that the two agree. Rare goods likewise have a tally of what is owned beside the actual
 * stock in caravan and warehouse.
 */
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/records/treasure.h"
#include "core/state/session.h"
#include "family/rules/heirlooms.h"
#include "family/rules/rare_treasures.h"
#include "market/rules/cargo.h"
#include "people/rules/treasures.h"
#include "people/windows/treasure_window.h"
#include "support/family.h"
#include "support/in_game_test.h"

#include <climits>

namespace {

using namespace BaowuWindowClass;
using testing::ElementsAre;
using testing::IsEmpty;
using windowManagerClass::onlyOpenNewWindow;

class Treasures : public InGameTest {
protected:
    void enterCapital(const char* service) {
        // The player's city and the map's current city get the same name, before the city window
        // is opened.
        game().playerInCity = session().map.currentCityName = "changan";
        onlyOpenNewWindow(windowName::cityWindow);
        player.click(service);
    }

    static Record newTreasure(const char* name) {
        AddNewBaowu(name);
        // Relies on a new treasure being appended. The Record returned refers to the stored one,
        // so later changes show in both.
        return game().BaowuData.back();
    }

    Record head = dataToolClass::returnBossData();
};

TEST_F(Treasures, AreExchangedGrantedTakenBackAndBrokenUp) {
    const int business = head.get(person::Shangxue);
    game().BaowuDian = 10;
    enterCapital("zhenbaoButton");
    player.click(player.row("BaowuDuihuanWindow//Content", "商道"));
    EXPECT_THAT(alertsOf("DuihuanButton"), ElementsAre("兑换成功"));
    // The first exchange took 9 of the 10 points, so a second cannot be paid for.
    EXPECT_THAT(alertsOf("DuihuanButton"), ElementsAre("宝物点不足"));
    player.click("closeButton");

    player.click("familyButton");
    player.click("heirloomButton");
    player.click("JiazuBaowuLine");
    player.click("BlueButton");
    player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
    player.click("chooseButton");
    closeAlerts();
    // The bonus of 15 lasts while the treasure is held; taking it back restores the value noted at
    // the start.
    EXPECT_EQ(head.get(person::Shangxue), business + 15);
    EXPECT_TRUE(player.isShown("UseIcon"));

    player.click("RedButton");
    EXPECT_EQ(head.get(person::Shangxue), business);
    player.click("FenjieButton");
    // The 1 point left over and the 3 gained make the 4 in the message.
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("分解成功", "获得宝物点数3(当前合计4)"));
    EXPECT_TRUE(player.isShown("NoLabel"));
}

TEST_F(Treasures, NobodyEverHoldsTwo) {
    const Record sword = newTreasure("Baojian");
    const Record map = newTreasure("Ditu");
    give(sword, head);
    open({}, {.IsViewMode = false, .GetBaowuPeople = head});
    // The second line is the map. Granting it replaces the sword, whose PeopleID returns to 0, the
    // mark of a treasure without a holder.
    player.click("JiazuBaowuLine[1]");
    player.click("BlueButton");
    EXPECT_THAT(head.get(person::Baowu), ElementsAre("Ditu"));
    EXPECT_EQ(sword.get(treasure::PeopleID), 0);

    // The map is broken up while it is held, so it has to leave the holder's list as well as the
    // family's.
    breakUp(map);
    EXPECT_THAT(head.get(person::Baowu), IsEmpty());
    EXPECT_THAT(game().BaowuData, ElementsAre(sword));
}

TEST_F(Treasures, APickFromTheHoldersPageOffersOnlyTheChoice) {
    give(newTreasure("Baojian"), head);
    player.click("familyButton");
    player.click("heirloomButton");
    player.click("JiazuBaowuLine");
    player.click("BaowuWindow//profile");
    // Takes the treasure back first, which leaves the place free for a new pick.
    player.click("Prop/RedButton");
    player.click("Prop/BlueButton");
    EXPECT_EQ(player.text("BlueButton"), "选择");
    EXPECT_FALSE(player.isShown("FenjieButton") || player.isShown("UseIcon"));
}

TEST_F(Treasures, OneWhoseHolderHasVanishedIsFree) {
    // No member has this ID, so the window offers to grant the treasure as if it were free.
    const Record sword = newTreasure("Baojian").set(treasure::PeopleID, 999);
    onlyOpenNewWindow(windowName::BaowuWindow);
    player.click("JiazuBaowuLine");
    EXPECT_EQ(player.text("BlueButton"), "授予");
    give(sword, head);
    EXPECT_EQ(holderOf(sword), head);
}

TEST_F(Treasures, TheSelectionOfAnotherGameCannotBeBrokenUp) {
    newTreasure("Baojian");
    onlyOpenNewWindow(windowName::BaowuWindow);
    player.click("JiazuBaowuLine");
    backButtonClass::closeTopWindow();
    // A load brings records of its own.
    game().BaowuData = {game().BaowuData.front().deepCopy()};
    onlyOpenNewWindow(windowName::BaowuWindow);
    EXPECT_FALSE(player.isShown("FenjieButton"));
}

TEST_F(Treasures, APriceInFameStopsAtTheEndOfItsRange) {
    // Bought a hundred million times, a treasure's price ran over to "Fame -1794967196", and buying it gave that fame.
    game().playerZhenbaoHistoryData["wenfangsibao"] = 100'000'000;
    // Lack of space is reported before lack of fame, so the warehouse needs room for the alert
    // below to concern the price.
    game().wareHouseMax = 2;
    enterCapital("rareTreasureButton");
    // The price stops at the largest int instead of wrapping round to a negative number.
    EXPECT_THAT(player.text("zhenbaoCell[0]/Icon/goodName"), testing::EndsWith(std::to_string(INT_MAX)));
    player.click("zhenbaoCell[0]");
    EXPECT_THAT(alertsOf("buyButton"), ElementsAre("商誉不足"));
    EXPECT_EQ(game().fame, 0);
}

TEST_F(Treasures, TheShopSellsOneOfEachForFameIntoTheWarehouse) {
    enterCapital("rareTreasureButton");
    player.click("zhenbaoCell[0]");
    EXPECT_THAT(alertsOf("buyButton"), ElementsAre("载货量不足"));
    game().wareHouseMax = 2;
    player.back();
    player.click("rareTreasureButton");
    player.click("zhenbaoCell[0]");
    EXPECT_THAT(alertsOf("buyButton"), ElementsAre("商誉不足"));
    game().fame = 130;
    player.click("buyButton");
    // The first piece costs 100 fame, which leaves 30 of the 130.
    EXPECT_EQ(game().fame, 30);
    EXPECT_EQ(dataToolClass::returnWareHouseGoodCount(), 1);
    EXPECT_THAT(game().playerGoodsData, IsEmpty());
    EXPECT_EQ(zhenBaoWindowClass::returnZhenbaoOwnNum("wenfangsibao"), 1);
    player.click("zhenbaoCell[0]");
    // One has been bought, so the same cell no longer offers a purchase.
    EXPECT_FALSE(player.isShown("buyButton"));
}

TEST_F(Treasures, TheWarehouseGivesUpOnlyWhatItHolds) {
    // Removing two from an empty warehouse leaves neither a negative entry in stock nor a negative
    // tally.
    zhenBaoWindowClass::addZhenbao("jinsixian", -2, "warehouse");
    EXPECT_THAT(game().wareHouseGoodsData, IsEmpty());
    EXPECT_EQ(zhenBaoWindowClass::returnZhenbaoOwnNum("jinsixian"), 0);
}

using Heirlooms = Treasures;

TEST_F(Heirlooms, AreRaisedFromCargoAndWarehouseButNotFromTheTallyAlone) {
    game().heirLoomDic["sinan"] = 4;
    game().firstHeirloomFinger = true;
    // Raises the tally without any goods behind it. The upgrade needs 4 pieces: the 3 in the
    // caravan are too few despite this tally, and one more in the warehouse is enough.
    game().playerZhenbaoData["lingbishi"] = 2;
    zhenBaoWindowClass::addZhenbao("lingbishi", 3, "caravan");
    onlyOpenNewWindow(windowName::HeirloomWindow);
    EXPECT_EQ(player.text("info/effect"), "商号成长率+1.2%");
    EXPECT_THAT(alertsOf("upgradeButton"), ElementsAre("灵璧石不足"));

    zhenBaoWindowClass::addZhenbao("lingbishi", 1, "warehouse");
    player.click("upgradeButton");
    player.waitForText("司南的等级提升了");
    closeAlerts();
    EXPECT_EQ(player.text("info/nextEffect"), "已达最大等级");
    // The four pieces are taken from both stores, which leaves both empty.
    EXPECT_THAT(game().playerGoodsData, IsEmpty());
    EXPECT_THAT(game().wareHouseGoodsData, IsEmpty());

    player.click("pageAdd");
    EXPECT_EQ(player.text("HeirloomWindow/page"), "(8/10)");
}

TEST_F(Heirlooms, TheChoiceOffersOnlyWhatTheFamilyLacks) {
    game().openTutorial = true;
    onlyOpenNewWindow(windowName::HeirloomSelectWindow);
    // Turning back from the first page must leave the window usable.
    player.click("pageMinus");
    closeButtonClass::closeButtonFuncStatic();
    // One heirloom is left out, so the choice shrinks to a single page with that one on it.
    for (const std::string_view name : HeirloomWindowClass::HeirloomList)
        if (name != "baoma")
            game().heirLoomDic[name] = 2;

    onlyOpenNewWindow(windowName::HeirloomSelectWindow);
    EXPECT_EQ(player.text("HeirloomSelectWindow/page"), "(1 / 1)");
    EXPECT_THAT(alertsOf("selectButton"), ElementsAre("获得宝马"));
    EXPECT_EQ(game().heirLoomDic.get("baoma"), 1);
    EXPECT_TRUE(game().firstHeirloomFinger);

    onlyOpenNewWindow(windowName::HeirloomSelectWindow);
    // With nothing left to choose the window does not open, and it leaves no entry in the list
    // that the back button works through.
    EXPECT_FALSE(isAnyWindowOpen());
    EXPECT_THAT(backButtonClass::windowList(), IsEmpty());
}

TEST_F(Heirlooms, SeenFromAMerchantLeadOnlyBackToHim) {
    onlyOpenNewWindow(windowName::XingshangWindow);
    player.click("heirloomButton");
    // Opened from the merchant's window, the heirlooms show no close button, so stepping back
    // leads to him.
    EXPECT_FALSE(player.isShown("closeButton"));
    player.back();
    EXPECT_TRUE(player.isShown("XingshangWindow"));
}

} // namespace
