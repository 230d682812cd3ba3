/*
 * Plays the firm as a player does, from founding and naming it to managers, research, strategies,
 * city aid and the ranking. Most steps go through the real windows, and where a month's result
 * matters the game clock runs until a condition holds. Every test starts with 1,000,000 in cash
 * and English texts, so sums and labels can be checked exactly. The clock is run from the map, so
 * the helper that starts it closes all windows first, and a test has to open its window again
 * afterwards.
 */
#include "core/rules/calendar.h"
#include "core/services/city_node.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/records/countdown.h"
#include "core/state/settings.h"
#include "engine/platform/random.h"
#include "engine/ui/box.h"
#include "engine/ui/text.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/research.h"
#include "firm/rules/techs.h"
#include "people/rules/posts.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/in_game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FirmPlay : public InGameTest {
protected:
    FirmPlay() : InGameTest({.language = "EN"}) { game().money = 1'000'000; }

    void enterFirmOf(const char* cityName) {
        // Puts the player in the city at once, so that no journey has to be played. The city menu
        // takes a moment to appear, hence the wait before its button is clicked.
        game().playerInCity = cityName;
        game().cityRandomEventProtect = 0; // No event at the gates.
        player.tap(cityName);
        player.waitFor("cityMenu/firmButton");
        player.click("cityMenu/firmButton");
    }

    void backToMap() {
        // Windows can lie on top of each other, and each step back may reveal another, so this
        // goes on until none is open. The short wait lets the map settle before the next click.
        while (isAnyWindowOpen())
            player.back();
        player.seconds(0.3f);
    }

    /// Runs the clock until `done`, and stops it again.
    void playUntil(const std::function<bool()>& done) {
        backToMap();
        player.click("HighSpeed");
        // A message ends the inner wait early; it is read away and the wait begins afresh, so the
        // limit of 60 counts from the last message, not from the start. The condition is looked at
        // between steps of the game, so callers should expect the day they wait for or a little
        // later.
        while (!done()) {
            player.waitUntil([&] { return done() || isMessageShowing(); }, "the days to pass", 60);
            readMessages();
        }
        player.click("PauseButton");
        player.seconds(0.3f);
    }

    void openResearch(const std::string& tech) {
        player.click("shanghaoButton");
        player.click("researchButton");
        player.click("Left/" + tech);
    }

    /// Hires a clerk with `skill` in every ability, and gives them the post whose picker `button` opens.
    Record appointClerk(const std::string& button, int skill) {
        // The clerk must be hired before the picker opens in order to be listed there. The newest
        // hire stands last, which is why the last entry is the one chosen.
        const Record clerk = hireClerk(skill);
        player.click(button);
        player.click(player.findAll("choosePeopleWindow//Scroll View/Viewport/Content/*").back());
        player.click("chooseButton");
        readMessages();
        return clerk;
    }

    // Path to the line of the first good on the branch page; the tests append the part they need.
    const std::string firstGood = "Content/ZhangkongLine[0]/";
};

TEST_F(FirmPlay, TheEnterThatEndsARefusedNameLeavesTheRefusalToBeRead) {
    enterFirmOf("zangke");
    // The two settings together make the Latin name below a refused one: the rule for Chinese
    // names holds for language CN on Windows. They are set once the page is open.
    engine::setPlatform(engine::Platform::Windows);
    CoverClass::sysData.language = "CN";
    player.fillIn("InputField", "Lotus");
    player.key("enter", 0.2f); // Longer than the alert guards itself.
    EXPECT_TRUE(sees(player, "只能输入中文"));
    // The first Enter ended the typing and raised the alert, and must not close it as well. A
    // separate second press does.
    player.key("enter");
    EXPECT_FALSE(isMessageShowing());
}

TEST_F(FirmPlay, AFirmIsFoundedAndEarnsFromTheGoodItControls) {
    const std::string good = GetGoodData::GoodName(GetCityData::findCityData("zangke").get(city::goods).at(0));
    const int base = staticData::goodsBaseValue(good);
    enterFirmOf("zangke");
    player.fillIn("InputField", "Lotus");
    player.click("createButton");
    closeAlerts();
    EXPECT_EQ(player.text("FirmName"), "Lotus Firm-Zangke Branch");
    player.click(firstGood + "Button/Zhangkong");
    player.click("OKButton");
    // Founding takes 80,000, and starting control of a good takes ten times its base value.
    EXPECT_EQ(game().money, 1'000'000 - 80'000 - base * 10);
    EXPECT_EQ(player.text(firstGood + "Button/Zhangkong"), "Active");

    appointClerk("ChangeButton", 40);
    EXPECT_EQ(player.text("ZhangguiInfo/Shangxue/Value"), "40");
    player.back();
    EXPECT_FALSE(isAnyWindowOpen());

    // The manager makes 600 a month at 7%.
    playUntil([] { return game().date > 65; });
    EXPECT_EQ(game().yongjinIncomeYear, 42 + 84);
    EXPECT_EQ(game().ShanghaoCostYear, 80'000 + base * 10 + base * 2);
    EXPECT_TRUE(FindClass::CityNode("zangke")["Canvas/shouxiIcon"].shown());
    enterFirmOf("zangke");
    EXPECT_EQ(player.text("Yongjinlv/Value"), "7(+2)%");
    // The second month's commission: 7% of 1200. Only the start of the label is compared.
    EXPECT_THAT(player.text("YueYongjin/Value"), testing::StartsWith("84"));
    const auto width = [&](const char* path) { return player.find(firstGood + path).get<engine::Box>().size().x; };
    // The bar shows the firm's part of the market: 1200 out of 100 times the base value is 12 /
    // base.
    EXPECT_NEAR(width("ScaleBg/Scale1") / width("ScaleBg"), 12.0 / base, 0.002);
}

TEST_F(FirmPlay, ABranchWithoutAManagerShowsNoBonusOnItsCommission) {
    GetFirmTech::YongjinLv(true, 1); // 5.25%, shown rounded
    giveBranch("zangke");
    enterFirmOf("zangke");
    // With a manager the label carries the bonus in brackets, as in 7(+2)%. Without one the
    // brackets must be gone altogether, not read +0.
    EXPECT_EQ(player.text("Yongjinlv/Value"), "5.3%");
}

TEST_F(FirmPlay, AnOfficeHeldByNobodyIsVacantAndCostsNothing) {
    // The firm page showed no grand manager, yet one started control of every good in reach each month, and the firm
    // paid for it: 4 million a month against 144 thousand.
    const Record own = giveBranch("zangke");
    // This ID belongs to a real record, but to a dead person, so a check that merely finds the
    // record would take the office as filled.
    const int deadMember = giveSpouse().set(person::dead, true).get(person::ID);
    // Measures the firm's costs over one stretch of 32 days with the given holder. Every run
    // starts alike: no good under control, ample money, and a restarted scene, so the office is
    // read as it would be on entering the game. The yearly total keeps growing between runs, hence
    // the difference.
    const auto monthOfCosts = [&](int holder) {
        game().ShanghaoGaoguan["DaZhanggui"] = holder;
        GetFirmData::StartZhangkong(own).clear();
        game().money = 1e8f;
        play::restartGameScene(player);
        const int before = game().ShanghaoCostYear;
        const int until = game().date + 31;
        playUntil([&] { return game().date > until; });
        return game().ShanghaoCostYear - before;
    };
    const int vacant = monthOfCosts(0);
    EXPECT_TRUE(GetFirmData::StartZhangkong(own).empty());
    // An ID nobody has, a negative one and a dead family member: each must cost the same as the
    // vacant office 0.
    for (const int nobody : {987654, -1, deadMember}) {
        EXPECT_EQ(monthOfCosts(nobody), vacant) << nobody;
        EXPECT_TRUE(GetFirmData::StartZhangkong(own).empty()) << nobody;
    }
    // The counter-check: a living manager does start control and does cost more, so the equal sums
    // above were not equal merely because nothing ever happens.
    const Record manager = hireOfficer(choosePeopleTypeEnum::DaZhanggui, 50);
    EXPECT_GT(monthOfCosts(manager.get(person::ID)), vacant);
    EXPECT_FALSE(GetFirmData::StartZhangkong(own).empty());
}

TEST_F(FirmPlay, ResearchMakesRoomForAnotherBranch) {
    const Record home = giveBranch("zangke");
    giveBranch("mianzhu");
    // Gives zangke an income, so that its place in the sorted list below is certain.
    home.edit(cityFirm::Zhangkong)[GetGoodData::GoodName(GetCityData::findCityData("zangke").get(city::goods)[0])] =
        900;
    // Two branches are all the firm may have before any research, so the third is refused here and
    // granted after one level of ShanghaoMax.
    enterFirmOf("lingling");
    player.click("createButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("as many branches")));
    backToMap();

    openResearch("ShanghaoMax");
    player.click("Right/Button");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("research points")));
    player.back();
    appointClerk("Xueshi/ButtonCover", 100);
    EXPECT_EQ(player.text("YanxueDianSpeed/value/Text"), "52.29%");
    // Research costs a point, which the newly appointed scholar has to earn first.
    playUntil([] { return game().YanxueDian == 1; });
    player.click("shanghaoButton");
    player.click("researchButton");
    // No tech is picked this time, so the window itself has to open on ShanghaoMax; the wait below
    // would never end otherwise.
    player.click("Right/Button");
    closeAlerts();
    playUntil([] { return GetFirmTech::ShanghaoMaxLv() == 1; });

    enterFirmOf("lingling");
    player.click("createButton");
    closeAlerts();
    backToMap();
    player.click("shanghaoButton");
    player.click("branchesButton");
    player.click("emptyWindow/ListButton");
    // The first click sorts the largest income to the top, the second turns the order round and
    // sends zangke to the last of three places.
    player.click("title/income");
    EXPECT_EQ(player.text("Content/shanghaoLine[0]/location"), "Zangke");
    player.click("title/income");
    EXPECT_EQ(player.text("Content/shanghaoLine[2]/location"), "Zangke");
    player.choose("Header/Dropdown", 3);
    EXPECT_EQ(player.findAll("Content/shanghaoLine").size(), 1U);
    player.choose("Header/Dropdown2", 6);
    EXPECT_TRUE(player.isShown("noneFirmLabel"));
}

TEST_F(FirmPlay, ResearchIsPricedAtTheClickAndStopsAtTheTop) {
    giveBranch("zangke");
    game().YanxueDian = 1;
    openResearch("Yuanzhuli");
    // The level changes after the window has drawn its offer. The click has to go by the present
    // level, and 5 is the top, so nothing is started or paid.
    game().FirmTech["Yuanzhuli"] = 5;
    player.click("Right/Button");
    EXPECT_TRUE(player.isShown("BottomMax"));
    EXPECT_FALSE(ShanghaoKejiWindowClass::IsUpgrading());

    player.click("Left/ShanghaoMax");
    // Same trick below the top: the price must be that of the present level, 33,000. The sum also
    // shows that the refused click before it cost nothing.
    game().FirmTech["ShanghaoMax"] = 1;
    player.click("Right/Button");
    EXPECT_EQ(game().money, 1'000'000 - 33'000);
}

TEST_F(FirmPlay, AStrategyNeedsAStrategistAndControlAndRunsAlone) {
    GetFirmData::StartZhangkong(giveBranch("zangke")) = {"daogu"};
    // Enough contribution to unlock the second good, which is taken under control further down.
    GetCityData::findCityData("zangke").set(city::GongXian, 100);
    const std::string secondGood = "Content/ZhangkongLine[1]/";
    const auto refusal = [](const char* key) { return ElementsAre(trans(key)); };
    enterFirmOf("zangke");
    // Each refusal is met by the step after it. Control is checked before the strategist, so the
    // good not under control names that reason even though no strategist is in office either.
    EXPECT_THAT(alertsOf(secondGood + "Button/Celue"), refusal("掌控中的商品才可以使用策略"));
    EXPECT_THAT(alertsOf(firstGood + "Button/Celue"), refusal("没有谋士无法执行策略(在主菜单的商号界面进行任命)"));
    hireOfficer(choosePeopleTypeEnum::Moushi, 10);
    EXPECT_THAT(alertsOf("AllCelue"), refusal("掌控所有商品才可以启用全体策略"));

    // With the second good started, all goods of the city are under control and the strategy for
    // all of them opens up.
    player.click(secondGood + "Button/Zhangkong");
    player.click("OKButton");
    player.click("AllCelue");
    player.click("XuanChuan/Button");
    EXPECT_EQ(game().CountDaysData.at(0).get(countdown::Type), "AllCelueXuanchuan");
    // A running strategy for all goods also blocks one for a single good.
    EXPECT_THAT(alertsOf(firstGood + "Button/Celue"), refusal("有正在执行的策略"));
}

TEST_F(FirmPlay, AnEnvoysMonthsOfAidRaiseTheContribution) {
    giveBranch("zangke");
    player.click("shanghaoButton");
    EXPECT_THAT(alertsOf("aidButton"), ElementsAre(trans("没有使者，无法进行城市援助")));
    appointClerk("Shizhe/ButtonCover", 60);
    player.click("Shizhe/Text");
    EXPECT_TRUE(isWindowOpen(windowName::peopleDetailWindow));
    player.back();
    // A look at the branch map first must leave nothing behind in the pick.
    player.click("branchesButton");
    player.back();
    player.click("aidButton");
    player.click("YuanzhuLine[0]/Caozuo/blueButton");
    // The city pick uses the same map as the branch overview, whose list button has no place here.
    EXPECT_FALSE(player.isShown("emptyWindow/ListButton"));
    player.seconds(0.3f);
    player.tap("copyFatherNode/zangke");

    // Two months at 60 make 120: over 100, so one point of contribution is earned and 20 remain.
    playUntil([] { return game().date > 65; });
    EXPECT_EQ(GetCityData::GongxianByName("zangke"), 1);
    EXPECT_EQ(game().YuanzhuData[0].Progress, 20);
}

TEST_F(FirmPlay, AnIllnessThatLowersTheEnvoysCharmClosesASlotAndSaysWhich) {
    giveBranch("zangke");
    hireOfficer(choosePeopleTypeEnum::Shizhe, 30); // Charm for three cities, and 30% a month in each.
    game().YuanzhuData = {{"yizhou", 10}, {"zangke", 10}, {"puan", 24}, {}, {}};
    // Kept so that the wait can stop as soon as the month turns, whatever day the game starts on.
    const int month = dateTextClass::returnYMDInt(game().date).month;
    // Every draw goes the unlucky way, so the envoy falls ill as the month turns: health 90 leaves 27 of 30.
    engine::biasRandom(engine::RandomBias::lowest);
    playUntil([&] { return dateTextClass::returnYMDInt(game().date).month != month; });
    engine::biasRandom(engine::RandomBias::none);

    // The illness counts before the aid is settled: the two slots kept advance by 27, not 30, from
    // 10 to 37. Puan loses its slot for being third, although its progress was the highest.
    EXPECT_EQ(game().YuanzhuData, (std::vector<YuanzhuDataClass>{{"yizhou", 37}, {"zangke", 37}, {}, {}, {}}));
    std::vector<std::string> told;
    for (const engine::Object line : player.findAll("sideWindow//PCSideLine"))
        told.push_back(line.get<engine::Text>().text());
    EXPECT_THAT(told,
                testing::Contains(HasSubstr(
                    "At charm 27, your contact can keep only 2 of the aid slots open: aid to <color=#FDFF92>Puan")));

    // The window must quote the lowered charm too, and draw lines for the two open slots only.
    player.click("shanghaoButton");
    player.click("aidButton");
    EXPECT_THAT(player.text("Shangxue/Hint"), HasSubstr("advances 27% a month")) << "what the month gave";
    EXPECT_EQ(player.findAll("YuanzhuLine").size(), 2U);
}

TEST_F(FirmPlay, EveryCityWhoseAidStopsIsNamedOnceWithItsReason) {
    giveBranch("zangke");
    const Record envoy = hireOfficer(choosePeopleTypeEnum::Shizhe, 35);
    game().YuanzhuData = {{"yizhou", 10}, {"zangke", 10}, {"puan", 24}, {}, {}};
    const auto told = [&] {
        std::vector<std::string> lines;
        for (const engine::Object line : player.findAll("sideWindow//PCSideLine"))
            lines.push_back(line.get<engine::Text>().text());
        return lines;
    };
    // Lines told before the test began are skipped by this count, so the checks see only what the
    // firm page adds.
    const std::size_t before = told().size();
    // Opening the firm page is what brings the slots in line with the envoy's charm, and so what
    // triggers the messages. The result holds every line since the start, not just the newest.
    const auto openFirmPage = [&] {
        backToMap();
        player.click("shanghaoButton");
        const std::vector<std::string> all = told();
        return std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };

    // Both values are set, so the charm stays the same whichever of them is read.
    envoy.set(person::Meili, 15).set(person::BaseMeili, 15); // Enough for one slot of the three in use.
    const auto stopped = [](const char* city) {
        return HasSubstr("At charm 15, your contact can keep only 1 of the aid slots open: aid to <color=#FDFF92>" +
                         std::string(city) + "</color> has stopped");
    };
    // The slots close from the end, but the cities are named in the order of their slots.
    EXPECT_THAT(openFirmPage(), ElementsAre(stopped("Zangke"), stopped("Puan")));

    // Charm regained opens the slots again, empty: the progress is gone, and nothing is told twice.
    envoy.set(person::Meili, 35).set(person::BaseMeili, 35);
    // Still the two old lines. Yizhou in the first slot kept its progress throughout.
    EXPECT_EQ(openFirmPage().size(), 2U);
    EXPECT_EQ(game().YuanzhuData, (std::vector<YuanzhuDataClass>{{"yizhou", 10}, {}, {}, {}, {}}));

    // No envoy at all closes the last slot as well, with a reason of its own.
    dataToolClass::removeJob(envoy, false);
    EXPECT_THAT(openFirmPage().back(),
                HasSubstr("With no contact in office, aid to <color=#FDFF92>Yizhou</color> has stopped"));
    EXPECT_EQ(game().YuanzhuData, std::vector<YuanzhuDataClass>(5));
}

TEST_F(FirmPlay, LookingUpAGoodLeadsBackToTheBuyOuts) {
    giveBranch("zangke");
    player.click("shanghaoButton");
    player.click("buyOutButton");
    player.click("Content/daogu/Caozuo/Chaxun");
    // One step back must close the lookup alone and leave the buy-out window beneath it open.
    player.back();
    EXPECT_FALSE(isWindowOpen(windowName::whereBuyWindow));
    EXPECT_TRUE(isWindowOpen(windowName::ShanghaoLongduanWindow));
}

TEST_F(FirmPlay, NoNameDoesHarm) {
    enterFirmOf("zangke");
    player.click("createButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("Your firm needs a name."));
    // Plain spaces, a wide space with a zero-width one, and an emoji with a direction mark:
    // nothing that can be read as a name is left of any of them.
    for (const char* blank : {"   ", "\u3000\u200B", "\U0001F600\u202E"}) {
        player.fillIn("InputField", blank);
        player.click("createButton");
        EXPECT_THAT(closeAlerts(), ElementsAre("Your firm needs a name.")) << blank;
    }
    EXPECT_TRUE(game().firm.empty());
    // Two steps close everything. The empty list shows that the refusals left no window behind.
    player.back();
    player.back();
    EXPECT_TRUE(backButtonClass::windowList().empty());

    giveBranch("zangke");
    player.click("shanghaoButton");
    // Names are cleaned before they are stored. Letters past the twelfth are cut; angle brackets
    // and asterisks go, so a name cannot act as markup in a label; outer spaces, emoji and
    // zero-width characters go as well. An emoji after eleven letters is dropped whole, not split
    // at the limit.
    for (const auto& [typed, stored] : StringMap{{"ProsperityPeaks", "ProsperityPe Firm"},
                                                 {"<b>Tea</b>", "bTea/b Firm"},
                                                 {"ElevenLong!\U0001F600", "ElevenLong! Firm"},
                                                 {" *nTea\u200B\U0001F600*", "nTea Firm"}}) {
        player.click("renameButton");
        player.fillIn("InputField", typed);
        EXPECT_THAT(alertsOf("OKButton"), ElementsAre("Name changed."));
        EXPECT_EQ(game().selfFirm, stored);
        EXPECT_EQ(player.text("shanghaoPageWindow/titleBar/windowTitle"), stored);
    }
}

TEST_F(FirmPlay, TypingAFirmsNameStopsWhereTheNameIsCut) {
    enterFirmOf("zangke");
    // The field itself stops at the length that is stored, 12 letters in English and 6 characters
    // in Chinese, so the player sees the cut while typing.
    for (const auto& [language, typed, kept] :
         {std::tuple{"EN", "ProsperityPeaks", "ProsperityPe"}, {"CN", "一二三四五六七八", "一二三四五六"}}) {
        CoverClass::sysData.language = language;
        player.fillIn("InputField", typed);
        EXPECT_EQ(player.text("InputField"), kept);
        EXPECT_TRUE(passesAudit(player, {kept}));
    }
}

TEST_F(FirmPlay, AChineseNameIsChineseAndNotARivals) {
    using namespace FirmNameInputClass;
    CoverClass::sysData.language = "CN";
    // The first name is taken by a rival firm. In yizhou the contribution is what stands in the
    // way, whatever the name.
    EXPECT_EQ(firmTool::firmRefusal("zangke", "福禄"), "存在重名");
    EXPECT_EQ(firmTool::firmRefusal("yizhou", "Fulu"), "贡献不足");
    EXPECT_EQ(objectionTo("茶A"), "");
    // One Latin letter is enough for a refusal, but only on this platform; the same name passed
    // just before.
    engine::setPlatform(engine::Platform::Windows);
    EXPECT_EQ(objectionTo("茶A"), "只能输入中文");
}

TEST_F(FirmPlay, ManagersAreAppointedAndDismissedAllAtOnce) {
    giveBranch("zangke");
    const Record clerk = hireClerk(30);
    player.click("shanghaoButton");
    player.click("branchesButton");
    player.click("ListButton");
    player.click("managersButton");
    // Fills the vacant post with the free clerk; emptyButton below clears the posts again and must
    // also set the clerk free, or nobody could appoint them elsewhere.
    player.click("autoButton");
    EXPECT_THAT(player.text("shanghaoLine/zhanggui"), HasSubstr(clerk.get(person::nameB)));
    player.click("managersButton");
    player.click("emptyButton");
    EXPECT_EQ(player.text("shanghaoLine/zhanggui"), "None");
    EXPECT_EQ(clerk.get(person::state), "free");
}

TEST_F(FirmPlay, FoundingDuringTheTutorialStillEndsAtTheBranch) {
    enterFirmOf("zangke");
    game().openTutorial = true;
    // The dice fill in a name, without which the founding would be refused.
    player.click("Touzi");
    player.click("createButton");
    EXPECT_THAT(readMessages(), testing::Contains(HasSubstr("open for business")));
    EXPECT_TRUE(player.canClick("ChangeButton"));
}

TEST_F(FirmPlay, TheDiceNameIsFoundedWhole) {
    enterFirmOf("zangke");
    // Fixes the draw so that the name is known. It has 14 letters, two more than may be typed, and
    // must still be kept whole.
    engine::scriptRandomInts({4});
    player.click("Touzi");
    EXPECT_EQ(player.text("InputField"), "ProsperityPeak");
    // A look into the field types nothing, and so cuts nothing.
    player.click("InputField");
    player.click("createButton");
    EXPECT_THAT(readMessages(), ElementsAre(HasSubstr("open for business")));
    EXPECT_EQ(game().selfFirm, "ProsperityPeak Firm");
}

TEST_F(FirmPlay, TheRankingCopesWithFirmsThatHoldNothing) {
    giveBranch("zangke");
    giveRivalBranch("lingling", "fulu");
    player.click("shanghaoButton");
    player.click("rankButton");
    // No firm controls anything, so a bar drawn in proportion to the leader would come to 0 / 0. A
    // width that is not a number would fail this comparison.
    EXPECT_EQ(player.find("list/*[1]/icon/bar").get<engine::Box>().size().x, 0);
}

} // namespace
