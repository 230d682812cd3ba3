/*
 * Plays festivals, market news, road events and city events in a running game, and checks both
 * what the player reads and what the state becomes. Chance is removed in two ways:
 * scriptRandomInts and scriptRandomFloats supply the coming draws in order, and biasRandom pushes
 * draws to one end. A test usually sets a counter such as holidayProtect or stepCount next to its
 * threshold, prepares the draws, and then lets the clock, a tap or a direct rule call set the
 * event off. The draws must be prepared before that trigger, because they are consumed by it.
 */
#include "clock/legacy/coded_events.h"
#include "clock/rules/city_events.h"
#include "clock/rules/day_tick.h"
#include "clock/rules/festivals.h"
#include "clock/rules/price_events.h"
#include "clock/rules/travel_events.h"
#include "core/rules/city_data.h"
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/people_data.h"
#include "core/services/city_node.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/records/countdown.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "engine/world/camera.h"
#include "frontend/saves/game_manager.h"
#include "market/rules/cargo.h"
#include "people/rules/experience.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Inherits the constructors of InGameTest so that a derived fixture can pass its own options, as
// EnglishEvents does with the language.
class Events : public InGameTest {
protected:
    using InGameTest::InGameTest;

    /// Passes one day, as the clock would.
    void passDay() {
        // The frames after the clock's step let the scene act on the new day before a test looks
        // at it.
        timeAddOne::timeAddOneFunc(1);
        player.frames();
    }

    // A missing banner is a valid answer: the result of tryFind converts to false, so the same
    // call serves before, during and after a festival.
    static bool hasBanner(std::string_view city) {
        return static_cast<bool>(FindClass::CityNode(city).tryFind("Canvas/cityName/holidayBg"));
    }

    // The wait of a second lets the window finish closing, so that a tap that follows reaches the
    // map.
    void leaveTheCity() {
        player.click("cityWindow/titleBar/closeButton");
        player.seconds(1);
    }

    /// Walks into the home city on a day when this event is due, and listens to the mentor.
    void meetEvent(int id) {
        game().cityRandomEvent = false;
        game().cityRandomEventProtect = 241;
        // With 241 days since the last event a new one is certain, so the first draw of 1 cannot
        // prevent it, although it would at 240. The second draw is the event's index in
        // ChooseEventDatas.
        engine::scriptRandomInts({1, id});
        player.tap("zangke");
        player.waitFor("peopleWindow");
        // The choice window follows the mentor's dialogue, so the dialogue has to be read to its
        // end before waiting for the window.
        readDialogue();
        player.waitFor("chooseEventWindow");
    }
};

TEST_F(Events, AFestivalHalvesPricesSurvivesALoadAndEndsByName) {
    // Past 900 days a festival is certain, which leaves one draw to script: the 2 that picks the
    // harvest festival.
    game().holidayProtect = 901;
    engine::scriptRandomInts({2});
    player.key("space");
    player.waitFor("alertWindow");
    EXPECT_THAT(closeAlerts(), ElementsAre("多地举办了丰收节", "所有作物购买价格降低180天"));
    player.waitForText("丰收节还有");
    EXPECT_TRUE(hasBanner("zangke"));
    EXPECT_FALSE(hasBanner("changan"));

    ASSERT_TRUE(GameManager::SaveGame(1));
    // Emptied after the save, so that the reduced prices checked below must come from what the
    // restart restores and not from what the session still remembered.
    session().clock.holidayGoods.clear();
    play::restartGameScene(player);
    EXPECT_TRUE(hasBanner("zangke"));
    // Half of 7 is 3.5, which is cut to 3. The second good is not among the festival's crops and
    // keeps its price of 7.
    EXPECT_EQ(JieRiClass::returnHolidayPrice(7, "daogu"), 3);
    EXPECT_EQ(JieRiClass::returnHolidayPrice(7, "putao"), 7);
    // A stock of one makes the "buy all" button buy exactly one unit, so the payment is half of
    // 500, which is 250.
    homeRice().set(cityGood::value, 500).set(cityGood::inventory, 1);
    enterMarket(player);
    player.click("buyLine[0]/buyAllButton");
    EXPECT_EQ(game().money, 10'000 - 250);

    // One day more than the 180 that the festival lasts. The check asks for Contains because so
    // long a span may bring other alerts as well.
    timeAddOne::timeAddOneFunc(181);
    player.frames();
    EXPECT_THAT(closeAlerts(), Contains("丰收节已结束"));
    EXPECT_FALSE(hasBanner("zangke"));
    EXPECT_EQ(JieRiClass::returnHolidayPrice(7, "daogu"), 7);
}

TEST_F(Events, AFestivalCountsItsOwnDaysAndIsToldOverOnTheDayItEnds) {
    game().holidayProtect = 901;
    engine::scriptRandomInts({2});
    player.key("space");
    player.waitFor("alertWindow");
    closeAlerts();
    player.click("PauseButton");
    player.frames(2);
    EXPECT_TRUE(sees(player, fmt::format("丰收节还有{}天", game().holidayLast)));

    // On to its last two days, as the clock would have gone, in a game saved before festivals' names were kept.
    game().date += game().holidayLast - 2;
    // The date moves on by as much as the remaining days shrink, so the day on which the festival
    // ends stays the same. With 180 days left, the date would go 178 days ahead and leave 2.
    game().holidayLast = 2;
    // With the countdown's name empty, the closing alert must still name the festival, so the name
    // has to come from elsewhere in the state.
    game().CountDaysData.front().set(countdown::GoodName, "");
    player.click("NormalSpeed");
    player.waitFor("alertWindow");
    EXPECT_EQ(game().currentHoliday, "none");
    EXPECT_FALSE(hasBanner("zangke"));
    EXPECT_THAT(closeAlerts(), ElementsAre("丰收节已结束"));
}

class EnglishEvents : public Events {
protected:
    // Uses the constructor that Events takes over from InGameTest; everything else in the fixture
    // stays the same.
    EnglishEvents() : Events({.language = "EN"}) {}
};

TEST_F(EnglishEvents, AFestivalIsToldWithOneBlankBetweenWords) {
    game().holidayProtect = 901;
    engine::scriptRandomInts({2});
    player.key("space");
    player.waitFor("alertWindow");
    EXPECT_THAT(closeAlerts(),
                ElementsAre("Many cities are holding Harvest Season", "All crops are cheaper for 180 days"));
}

TEST_F(EnglishEvents, AGiftOfGoodsIsToldWithOneBlankBetweenWords) {
    // Event 1 rewards its first option with rice, which gives a message made of a label, a number
    // and a good's name.
    meetEvent(1);
    player.click("buttonA");
    EXPECT_THAT(readMessages(), Contains("Gain: 3 Rice"));
}

TEST_F(Events, AFestivalIsCertainOnlyAfterNineHundredDays) {
    // The highest draws keep a festival from starting by chance, so it starts only when it is
    // certain. The same bias then picks the last festival on offer.
    engine::biasRandom(engine::RandomBias::highest);
    game().holidayProtect = 900;
    passDay();
    EXPECT_EQ(game().currentHoliday, "none");
    passDay();
    EXPECT_EQ(game().currentHoliday, "datiejie") << "the last of the four that a beginner is offered";
}

TEST_F(Events, TheSeventhMonthBringsNewsWhoseMessageLeadsToItsCity) {
    engine::biasRandom(engine::RandomBias::highest);
    // Six calls stand for six months and must stay silent; the call after the loop is the seventh.
    for (int month = 1; month < 7; ++month)
        GoodValueRandomClass::randomEvent();
    EXPECT_FALSE(player.sees("需求增加"));
    GoodValueRandomClass::randomEvent();
    EXPECT_EQ(dataToolClass::findCityData("qiuci").get(city::priceMinusDic).at("mianhua"), -50);

    player.frames();
    player.click(player.row("sideWindow", "需求增加"));
    // Clicking the message sends the camera on its way; two seconds give it time to arrive. The
    // city of the news lies far to the west, so the camera must end more than 10 units left of the
    // home city.
    player.seconds(2);
    const engine::Vec3 camera = engine::Camera::main()->object().position();
    EXPECT_LT(camera.x, FindClass::CityNode("zangke").position().x - 10);
}

TEST_F(Events, APromotionIsMeasuredFromTheBasePriceWithinHalfOfIt) {
    const Record good = dataToolClass::findCityData("zangke").get(city::goods).front();
    const std::string name = good.get(cityGood::goodName);
    const int base = staticData::goodsBaseValue(name);
    // The changes are applied one after another to the same good. After -30 gives 70%, +80 gives
    // 150%, held at the upper limit instead of reaching 180%. Then -70 gives 50%, the lower limit;
    // counted from the current price it would have been 80% or 45%.
    for (const auto& [change, percent] : {std::pair{-30.0f, 70}, {80.0f, 150}, {-70.0f, 50}}) {
        // The record fetched before the loop shares its data with the city's good, so it shows
        // each new price without another lookup.
        GoodValueRandomClass::goodValueChange("zangke", name, change);
        EXPECT_EQ(good.get(cityGood::value), base * percent / 100);
    }
}

TEST_F(Events, TheRoadBringsAnEventOnTheSixtiethDay) {
    // Three days on the road bring the count from 57 to 60, which triggers the event and sets the
    // count back to 0.
    session().run.stepCount = 57;
    player.tap("guilin");
    player.seconds(0.3f);
    player.tap("MoveButton");
    player.waitFor("alertWindow");
    EXPECT_EQ(game().date, 1 + 3);
    EXPECT_EQ(session().run.stepCount, 0);
}

TEST_F(Events, EachTravelEventDoesWhatItSays) {
    const Record cart = giveCart("Lv", 1, 50);
    // Starts one road event and returns its first alert. A count of 59 makes the next check the
    // sixtieth step. The first float decides the kind, 3 for a good event and 2 for a bad one; a
    // second float is the amount, and the integer picks the event of that kind. Without any alert,
    // at(0) throws.
    const auto happen = [&](std::vector<float> ranges, std::vector<int> picks) {
        session().run.stepCount = 59;
        engine::biasRandom(engine::RandomBias::lowest);
        engine::scriptRandomFloats(ranges);
        engine::scriptRandomInts(picks);
        RandomEventClass_2_0::randomEventCheck();
        player.frames();
        return closeAlerts().at(0);
    };
    const auto fitness = [] { return GetPeopleData::GetEXP(dataToolClass::returnBossData(), PeopleKeyEnum::BaseTige); };
    const auto condition = [&] { return cart.get(vehicle::statu); };

    EXPECT_THAT(happen({3}, {0}), HasSubstr("体格经验+"));
    const float trained = fitness();
    EXPECT_GE(trained, 15);
    EXPECT_THAT(happen({2}, {0}), HasSubstr("体格经验-10"));
    EXPECT_EQ(fitness(), trained - 10);

    EXPECT_THAT(happen({3, 40}, {5}), HasSubstr("提升了40点"));
    EXPECT_THAT(happen({2, 25}, {1}), HasSubstr("减少了25点"));
    // The cart starts at a condition of 50, so 50 + 40 - 25 = 65.
    EXPECT_EQ(condition(), 65);

    EXPECT_THAT(happen({2, 40}, {2}), HasSubstr("疲劳度+40"));
    EXPECT_THAT(happen({3, 10}, {6}), HasSubstr("疲劳度-10"));
    EXPECT_EQ(game().PilaoValueFloat, 30);

    // With this prop in the team, a bad event draws once more before it is picked. A draw of 80
    // wards it off, so no pick is scripted; a draw of 81 lets it through, and pick 1 is the bumpy
    // road.
    game().TeamPropList = {"Xingyunfu"};
    EXPECT_THAT(happen({2, 80}, {}), HasSubstr("幸运符"));
    EXPECT_THAT(happen({2, 81}, {1}), HasSubstr("颠簸"));
}

TEST_F(Events, ACityEventWaitsForItsTimeAndIsRolledOnceADay) {
    // Moves to a new day, because a city is rolled once a day, and reports whether an event began.
    // A beginning event sets the counter to 0, which none of the given values is, so 0 is proof
    // enough.
    const auto begins = [](int daysSinceLast, int draw) {
        ++game().date;
        game().cityRandomEventProtect = daysSinceLast;
        engine::scriptRandomInts({draw});
        cityRandomEventClass::checkRandomEvent(dataToolClass::findCityData("zangke"));
        return game().cityRandomEventProtect == 0;
    };
    // Below 60 days even the lucky draw of 0 starts nothing. From 60 to 240 the draw decides, and
    // at 241 the event begins whatever is drawn.
    EXPECT_FALSE(begins(59, 0));
    EXPECT_FALSE(begins(240, 1));
    // Takes back the day that the helper is about to add, so that it asks again on a date already
    // rolled.
    --game().date;
    EXPECT_FALSE(begins(240, 0)) << "the same day again";
    EXPECT_TRUE(begins(60, 0));
    EXPECT_TRUE(begins(241, 1));
}

TEST_F(Events, AChoiceIsRefusedWithoutMoneyAndShowsItsEffectOnceTaken) {
    // One coin short of the price of 1000. The refusal must leave the window open, since the same
    // button is clicked again below.
    game().money = 999;
    meetEvent(5);
    EXPECT_THAT(player.text("mainLabel"), HasSubstr("（需要 1000"));
    EXPECT_EQ(player.text("effectA"), "?????");
    player.click("buttonA");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("不足")));

    game().money = 1000;
    player.click("buttonA");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("上吐下泻"), "商队移动速度-25%30天"));
    EXPECT_FALSE(player.isShown("chooseEventWindow"));
    EXPECT_EQ(game().money, 0);
    // The field holds the date on which the slowdown ends, not the number of days left.
    EXPECT_EQ(game().minusSpeedTemp, game().date + 30);

    leaveTheCity();
    // The city has already been rolled today, so meeting the event again needs a new date. By then
    // the effect of the option taken is spelled out, while the other one stays hidden.
    ++game().date;
    meetEvent(5);
    EXPECT_EQ(player.text("effectA"), "移动速度减少");
    EXPECT_EQ(player.text("effectB"), "?????");
}

TEST_F(Events, TheWindowClosesEvenUnderTheDebtRescueThatItsOptionBrings) {
    // Ten coins are too few for what the second option takes, so the debt's dialogue appears while
    // the choice window is still being dealt with. Only the choice window may close; the city's
    // stays open.
    game().money = 10;
    meetEvent(9);
    player.click("buttonB");
    readMessages();
    EXPECT_FALSE(player.isShown("chooseEventWindow"));
    EXPECT_TRUE(player.isShown("cityWindow"));
}

TEST_F(Events, EveryOptionCostsAndDoesWhatItsTableSays) {
    using enum ChooseEventEffectType;
    const Record head = dataToolClass::returnBossData();
    // The figure that an effect raises by its value.
    const auto gauge = [&](ChooseEventEffectType effect) -> std::optional<float> {
        // Figures that an effect lowers are negated, so that the difference between two readings
        // equals the effect's value for both directions. Effects without a figure return nullopt
        // and are checked by their message and the money alone.
        switch (effect) {
        case Gongxian:
            return GetCityData::GongxianByName("zangke");
        case RandomGood:
            return dataToolClass::calPlayerTotalGoodsCount();
        case HealthyMinus:
            return -head.get(person::healthy);
        case PilaoAdd:
            return game().PilaoValueFloat;
        case PilaoMinus:
            return -game().PilaoValueFloat;
        case MoveSpeedAdd:
            // Reading also resets the end date to 0. The first reading therefore clears what an
            // earlier option left behind, and the second gives just the days this option added.
            return std::max(0, std::exchange(game().addSpeedTemp, 0) - game().date);
        case MoveSpeedMinus:
            return std::max(0, std::exchange(game().minusSpeedTemp, 0) - game().date);
        default:
            return std::nullopt;
        }
    };

    for (int id = 0; id < 17; ++id) {
        const CityEventRecord& event = cityRandomEventClass::ChooseEventDatas.at(id);
        // Events without an A2 run B a second time, which keeps the list at three entries.
        for (const auto* outcome : {&event.A, &event.B, event.A2 ? &*event.A2 : &event.B}) {
            SCOPED_TRACE(outcome->AlertText);
            const bool first = outcome != &event.B;
            // A is tried with attributes exactly at the required value, the least that must
            // succeed. A2 is what the same button yields when they are one point short.
            for (const Key<int> attribute : {person::Wuyi, person::Tige, person::Meili, person::Zhili})
                head.set(attribute, event.CostValue - (outcome == &event.A ? 0 : 1));
            head.set(person::healthy, 100);
            game().money = 100'000;
            game().PilaoValueFloat = 40;
            // Forgets that the city was rolled today, so that all events can be met without moving
            // the date, which is checked at the end.
            session().run.CheckDateList.clear();
            meetEvent(id);
            const std::optional<float> before = gauge(outcome->EffectKey);

            player.click(first ? "buttonA" : "buttonB");
            EXPECT_THAT(readMessages(), Contains(outcome->AlertText));
            leaveTheCity();
            if (before) {
                EXPECT_EQ(*gauge(outcome->EffectKey) - *before, outcome->EffectValue);
            }
            // The first button's price is due for A and A2 alike, and an effect that takes money
            // comes on top. An option priced at 1000 with no such effect must leave 99,000.
            const int paid = (first && event.CostKey == ChooseEventCostType::Money ? event.CostValue : 0) +
                             (outcome->EffectKey == MoneyMinus ? outcome->EffectValue : 0);
            EXPECT_EQ(game().money, 100'000 - paid);
        }
    }
    EXPECT_EQ(game().date, 1 + 10) << "only the harvest takes time";
    // Seventeen events with two buttons each. Repeated choices and A2 outcomes add no entries of
    // their own.
    EXPECT_EQ(game().SelectedRandomCityEvent_2_0.size(), 34u);
}

TEST_F(Events, TheCodedEventsGrowWithTheTitle) {
    // The coded events need a current city, so it is set before any of them is looked up.
    session().map.currentCityName = "zangke";
    game().title = 2;
    game().money = 1'000'000;
    for (int code = 0; code < 14; ++code) {
        codedEvent(code)->a.take();
        codedEvent(code)->b.take();
    }
    EXPECT_EQ(game().money, 1'000'000 - 40'000 - 160'000 - 60'000 - 500);
    EXPECT_EQ(game().fame, 16 + 16 + 8);
    // Codes run from 0 to 13; the next one gives an empty result.
    EXPECT_FALSE(codedEvent(14));
}

} // namespace
