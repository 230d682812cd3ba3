/*
 * Checks the chain of tutorial lessons in two ways: by reporting steps straight to the rules, and
 * by playing a new game until the lessons are passed. Progress is the length of
 * `TutorialRecordList`, which grows in the order of the enum. The `learnTo...` methods share one
 * game and must run in the order of the full playthrough, since each starts from the cart, money
 * and standing that the one before it left.
 */
#include "tasks/rules/tutorial.h"

#include "core/state/game_data.h"
#include "core/state/records/task.h"
#include "player/trader.h"
#include "support/in_game_test.h"
#include "support/reload.h"
#include "tasks/rules/task_pools.h"

namespace {

using testing::HasSubstr;
using TutorialTaskClass::AddNewTutorialRecord;

class Lessons : public InGameTest {
protected:
    Lessons() : InGameTest({.language = "EN"}) {
        game().openTutorial = true;
        // Makes BuyZaiju the step that is due when a test body starts.
        TutorialTaskClass::AddNewTask(TutorialRecordEnum::BuyZaiju);
    }
};

TEST_F(Lessons, OnlyTheStepThatIsDueCountsAndTheChainEndsAfterTheLast) {
    // BuyGood is the second step, so reporting it while the first is still due must leave the list
    // empty.
    AddNewTutorialRecord(TutorialRecordEnum::BuyGood);
    EXPECT_TRUE(game().TutorialRecordList.empty());
    AddNewTutorialRecord(TutorialRecordEnum::BuyZaiju);
    player.frames(); // The mentor speaks when the frame shows what the rules did.
    EXPECT_THAT(readDialogue().back(), HasSubstr("buying some goods"));
    saveAndReload(player);
    EXPECT_EQ(player.text("RenwuZhiyinLine"), "Buy your first goods(2/20)");

    // The first step is already recorded, so its repeat adds nothing. The other nineteen arrive in
    // enum order and bring the list to twenty.
    for (const TutorialRecordEnum step : enumValues<TutorialRecordEnum>)
        AddNewTutorialRecord(step);
    EXPECT_EQ(game().TutorialRecordList.size(), 20);
    EXPECT_TRUE(game().RenwuData2_0.empty() && game().openTutorial);
    // The twentieth step leaves the tutorial open with no task. It takes one more reported step to
    // close it.
    AddNewTutorialRecord(TutorialRecordEnum::BuyGood);
    EXPECT_FALSE(game().openTutorial);
}

TEST_F(Lessons, AbandoningOneEndsThemAll) {
    player.frames(); // The guide shows the lesson at the end of the frame.
    player.click("RenwuZhiyinLine");
    player.click("abandonButton");
    // This was the step due before the lesson was abandoned, and it must no longer be recorded.
    AddNewTutorialRecord(TutorialRecordEnum::BuyZaiju);
    EXPECT_FALSE(game().openTutorial);
    EXPECT_TRUE(game().TutorialRecordList.empty());
}

/// A new player who does as the lessons say.
class Pupil : public PlayTest {
protected:
    Pupil() : PlayTest({.language = "EN"}) {}

    static bool isDone(TutorialRecordEnum step) {
        // Steps count from zero and are recorded in order, so with two entries steps 0 and 1 are
        // done and step 2 is not. `std::ssize` keeps the comparison signed.
        return std::ssize(game().TutorialRecordList) > static_cast<int>(step);
    }

    /// Stops the test unless the lesson has been ticked off.
    static void passed(TutorialRecordEnum step) {
        // Throwing ends the playthrough at the first missed lesson, where an expectation would let
        // the later ones run on from a state they can't use.
        if (!isDone(step))
            throw play::Failure("The lesson {} was not passed.", enumName(step));
    }

    // Takes the first six lessons, from the first cart to a delivered letter. The cargo is loaded
    // for one destination, so that city is kept and travelled to before selling.
    void learnToTrade(const std::string& home) {
        using enum TutorialRecordEnum;
        play::newGame(player, home, true);
        trader.closeWindows();
        EXPECT_TRUE(player.isShown("RenwuZhiyin//finger"));
        trader.click({"RenwuZhiyinLine"});
        EXPECT_FALSE(player.isShown("RenwuZhiyin//finger"));

        trader.buyCart("Lv");
        passed(BuyZaiju);
        const std::string destination = trader.loadBestCargo();
        passed(BuyGood);
        trader.useMenu({"goodButton"});
        // The button is named by its Chinese caption although the game runs in English.
        player.clickCaption("询价");
        passed(Xunjia);
        trader.travelTo(destination);
        trader.sellEverything();
        passed(SellGood);
        trader.tradeUntil(Trader::hasLetterNearby);
        trader.accept(0);
        passed(Getrenwu);
        trader.deliver(game().RenwuData2_0.front());
        trader.settle();
        passed(FinishRenwu);
    }

    void earn(float cash) {
        // The money comes from ordinary trading and is not set, so the game's date and the
        // player's standing move on with it.
        trader.tradeUntil([=] { return game().money >= cash; });
    }

    void learnToLead() {
        using enum TutorialRecordEnum;
        // The mark on the title shows that a promotion can be claimed, so trading goes on until it
        // appears.
        trader.tradeUntil([&] { return player.isShown("titleBrand/gantanhao"); });
        trader.claimPromotion();
        passed(ShengjiTouxian);
        trader.hire();
        passed(Zhaomu);
        trader.useMenu({"teamButton"});
        passed(CheckTeam);
        trader.click({"PropButton"});
        passed(CheckTeamProp);
        trader.upgradeCart();
        passed(ShengjiZaiju);
    }

    void learnToKeepHouse() {
        using enum TutorialRecordEnum;
        trader.buyCart("Niu");
        earn(70'000);
        trader.bringMaterial(1);
        trader.bringMaterial(2);
        trader.click({"buildButton"});
        trader.useCity({"homeButton"});
        passed(Jianzhaidi);
        // Courting may fail, so it gets up to five tries and stops as soon as the lesson is
        // recorded. If none succeeds, `passed` ends the test.
        for (int tries = 0; tries < 5 && !isDone(Chengqin); ++tries)
            trader.court();
        passed(Chengqin);
        for (int nights = 0; nights < 20 && !isDone(Fangshi); ++nights) {
            trader.useCity({"homeButton", "bedroomButton", "sexButton"});
            // The comma runs `settle()` for its effect at each check and drops its result, so the
            // closed window alone decides when the night is over.
            player.waitUntil([&] { return trader.settle(), !player.isShown("sexWindow"); }, "the morning");
        }
        passed(Fangshi);
        trader.useMenu({"menuGroup/DaojuButton", "BaowuButton"});
        passed(CheckBaowu);
        trader.useMenu({"menuGroup/DaojuButton", "XingnangWindow/DaojuButton"});
        passed(CheckDaoju);
    }

    void learnToRunAFirm() {
        using enum TutorialRecordEnum;
        earn(200'000);
        trader.travelTo(game().playerBase);
        trader.useCity({"firmButton"});
        player.fillIn("InputField", "Lotus");
        trader.click({"createButton"});
        passed(SetupFirm);
        trader.click({"ZhangkongLine[0]/Button/Zhangkong", "OKButton"});
        passed(Zhangkong);
        trader.useMenu({"shanghaoButton", "Xueshi/ButtonCover"});
        trader.pickFirst();
        // A research point has to build up over time before the research window is put to use.
        trader.waitUntil([] { return game().YanxueDian >= 1; });
        trader.useMenu({"shanghaoButton", "researchButton", "Left/ShanghaoMax", "Right/Button"});
        passed(Yanxue);
        trader.useMenu({"shanghaoButton", "Moushi/ButtonCover"});
        trader.pickFirst();
        trader.useCity({"firmButton", "ZhangkongLine[0]/Button/Celue", "XuanChuan/Button"});
        passed(Celue);
    }

    Trader trader{player};
};

TEST_F(Pupil, CanPlayAllTwentyLessons) {
    // The four parts pass 6 + 5 + 5 + 4 lessons, which makes the twenty.
    learnToTrade("zangke");
    learnToLead();
    learnToKeepHouse();
    learnToRunAFirm();
    EXPECT_TRUE(game().RenwuData2_0.empty());
}

class FirstLessons : public Pupil, public testing::WithParamInterface<std::string> {};

TEST_P(FirstLessons, CanBePlayedFromEveryVillage) {
    learnToTrade(GetParam());
}

// The village name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, FirstLessons, testing::ValuesIn(GeneraRenwuClass2_0::cunList),
                         [](const auto& village) { return village.param; });

} // namespace
