#include "player/trader.h"

#include "clock/rules/monthly_balance.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/map_nodes.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/records/task.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "family/rules/mansion.h"
#include "firm/rules/titles.h"
#include "market/rules/deals.h"
#include "market/rules/selling_price.h"
#include "people/rules/team_posts.h"
#include "people/windows/picker.h"
#include "player/messages.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_pools.h"
#include "travel/rules/robbery.h"
#include "travel/rules/team_props.h"
#include "travel/rules/travel_days.h"
#include "travel/rules/vehicles.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace {

constexpr float tripRange = 35;
/// The fatigue past which the caravan rests before it sets out or searches a city.
constexpr float tired = 40;

struct Trip {
    std::string good;
    std::string destination;
    float profitPerDay = 0;
};

std::optional<int> daysTo(const std::string& cityName) {
    const MapPoint from = mapNodePosition(game().playerInCity);
    const MapPoint to = mapNodePosition(cityName);
    return whereBuyWinClass::daysByCaravan({from.x, from.y, mapNodeDepth}, {to.x, to.y, mapNodeDepth});
}

/// What a lot of a good bought here fetches in a city, per day of the journey there.
float profitPerDay(const Record& offer, const std::string& cityName, int days) {
    using namespace shichangBuyWindowClass;
    const std::string& good = offer.get(cityGood::goodName);
    const int margin = dataToolClass::findSellValueInCity(good, cityName) - buyingPrice(offer);
    // In debt nothing can be bought, and a loss is no profit for being multiplied by that.
    const int count = mostAffordable(offer);
    if (margin <= 0 || count <= 0)
        return 0;
    // A good that is new to the trader counts toward the next title.
    const int appeal = listToolClass::listContainString(game().unlockGoodsList, good) ? 1 : 3;
    return static_cast<float>(appeal * margin * count) / static_cast<float>(days + 5);
}

bool onOffer(const Record& market, const Record& offer) {
    return offer.get(cityGood::inventory) > 0 && shichangBuyWindowClass::isUnlocked(market, offer);
}

/// The most units of a good that the market here would sell the caravan now, as the stock, the carts and the purse are.
int mostBuyable(const std::string& good) {
    const Record market = GetCityData::findCityData(game().playerInCity);
    const Record offer = findRecord(market.get(city::goods), cityGood::goodName, good);
    return onOffer(market, offer) ? shichangBuyWindowClass::mostAffordable(offer) : 0;
}

/// Whether a good on offer is one that the caravan has never bought, and whose unit costs little.
bool isWorthTasting(const Record& market, const Record& offer) {
    // A taste costs a unit's price and weight, and it counts toward the next title as much as a full load.
    constexpr float shareOfCash = 0.1f;
    return !listToolClass::listContainString(game().unlockGoodsList, offer.get(cityGood::goodName)) &&
           onOffer(market, offer) &&
           static_cast<float>(shichangBuyWindowClass::buyingPrice(offer)) < game().money * shareOfCash;
}

int newGoodsIn(const std::string& cityName) {
    const Record market = GetCityData::findCityData(cityName);
    return static_cast<int>(std::ranges::count_if(market.get(city::goods),
                                                  [&](const Record& offer) { return isWorthTasting(market, offer); }));
}

/// What the next title asks for by a measure; 0 if nothing.
int nextTitleNeeds(std::string_view measure) {
    if (game().title >= staticData::highestTitle)
        return 0;
    const auto needs = staticData::titleLevelUpNeed(game().title);
    const auto need = std::ranges::find(needs, measure, &staticData::TitleNeed::key);
    return need == needs.end() ? 0 : need->value;
}

bool wantsNewGoods() {
    return std::ssize(game().unlockGoodsList) < nextTitleNeeds("findGoods");
}

Trip bestTrip() {
    // While the next title wants more goods, one never bought is worth a part of a load's profit to go and taste.
    constexpr float newGoodPerLoad = 25;
    const float newGoodWorth =
        wantsNewGoods() ? newGoodPerLoad * static_cast<float>(ZaijuWindowClass::calLoadMax()) : 0;
    const Record market = GetCityData::findCityData(game().playerInCity);
    Trip best{"", game().playerBase};
    for (const std::string& cityName : GeneraRenwuClass2_0::allCityList) {
        if (cityName == game().playerInCity || mapDistance(game().playerInCity, cityName) > tripRange ||
            !whereBuyWinClass::CanArrive(cityName))
            continue;
        const std::optional<int> days = daysTo(cityName);
        if (!days)
            continue;
        const float tasting = newGoodWorth * static_cast<float>(newGoodsIn(cityName)) / static_cast<float>(*days + 5);
        if (tasting > best.profitPerDay)
            best = {"", cityName, tasting};
        for (const Record& offer : market.get(city::goods)) {
            if (!onOffer(market, offer))
                continue;
            if (const float cargo = profitPerDay(offer, cityName, *days);
                cargo > 0 && tasting + cargo > best.profitPerDay)
                best = {offer.get(cityGood::goodName), cityName, tasting + cargo};
        }
    }
    return best;
}

/// The good here that adds most to a load bound for a city, if any still fits and pays.
std::string bestAddition(const std::string& destination) {
    const Record market = GetCityData::findCityData(game().playerInCity);
    const int days = daysTo(destination).value_or(0);
    std::string best;
    float bestProfit = 0;
    for (const Record& offer : market.get(city::goods)) {
        if (!onOffer(market, offer))
            continue;
        if (const float profit = profitPerDay(offer, destination, days); profit > bestProfit) {
            best = offer.get(cityGood::goodName);
            bestProfit = profit;
        }
    }
    return best;
}

/// One sale of one good, bought where it is on offer and sold in another market.
struct SalePlan {
    std::string good;
    std::string source;
    std::string market;
    float takings = 0;
    /// The map distance from here by the source.
    float road = 0;
};

/// Each sale that the caravan could make, with its carts emptied at the source and the cash that the road leaves.
void forEachSale(const std::function<void(const SalePlan&)>& consider) {
    const float accountant = (TeamPositionClass::ReturnYijiaLi() + 100) / 100;
    const int load = ZaijuWindowClass::calLoadMax();
    const float cash = game().money - Trader::reserve();
    for (const std::string& source : GeneraRenwuClass2_0::allCityList) {
        if (!whereBuyWinClass::CanArrive(source))
            continue;
        const Record market = GetCityData::findCityData(source);
        for (const Record& offer : market.get(city::goods)) {
            const std::string& good = offer.get(cityGood::goodName);
            const int price = std::max(1, shichangBuyWindowClass::buyingPrice(offer));
            const int units = std::min({offer.get(cityGood::inventory), load / staticData::goodsBaseWeight(good),
                                        toInt(cash / static_cast<float>(price))});
            if (units <= 0 || !onOffer(market, offer))
                continue;
            for (const std::string& seller : GeneraRenwuClass2_0::allCityList)
                if (seller != source && seller != staticData::capital && whereBuyWinClass::CanArrive(seller))
                    consider({good, source, seller,
                              static_cast<float>(units) *
                                  static_cast<float>(dataToolClass::findSellValueInCity(good, seller)) * accountant,
                              mapDistance(game().playerInCity, source) + mapDistance(source, seller)});
        }
    }
}

/// The takings of a sale that would meet the next title's need for the best single sale, with a little to spare for the
/// carts' wear on the way and the prices that move meanwhile; 0 while no trip is to be made for it. Ordinary trade
/// meets a lower title's need on the way, and a trip for it alone can be long, so it is made when nothing else is
/// missing; but the larger sales of the higher titles come of such a trip alone, and it is made as soon as it can be.
float recordSaleWanted() {
    constexpr float margin = 1.05f;
    // More than the best that ordinary trade was seen to make.
    constexpr float beyondTrade = 1'000'000;
    const auto need = static_cast<float>(nextTitleNeeds("OnceSell"));
    const auto unmet = std::ranges::count_if(titleWindowClass::requirements(),
                                             [](const titleWindowClass::Requirement& other) { return !other.met(); });
    if (need <= game().MaxOnceSell || (unmet > 1 && need < beyondTrade))
        return 0;
    return need * margin;
}

/// The sale that fetches at least `takings` on the shortest road; none if no good on offer fetches that much.
std::optional<SalePlan> planRecordSale(float takings) {
    std::optional<SalePlan> best;
    forEachSale([&](const SalePlan& sale) {
        if (sale.takings >= takings && (!best || sale.road < best->road))
            best = sale;
    });
    return best;
}

} // namespace

void Trader::settle() {
    constexpr std::size_t remembered = 20;
    if (read.size() > remembered)
        read.erase(read.begin(), read.end() - remembered);
    for (;;) {
        if (isWindowOpen("newThingWindow")) {
            player.seconds(0.6f);
            player.click("newThingWindow/panel");
        } else if (isMessageShowing()) {
            std::ranges::move(play::closeAlerts(player), std::back_inserter(read));
            // The clock runs on while the pages are turned, and an alert that comes up over them is closed first.
            if (!isWindowOpen("newThingWindow"))
                std::ranges::move(play::readMessages(player), std::back_inserter(read));
        } else if (!session().people.CanBack && player.isShown("choosePeopleWindow")) {
            // The head has died, and the eldest in the list takes over.
            player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
            player.click("chooseButton");
            player.click("comfirmWindow/OKButton");
        } else if (player.canClick("robWindow//giveMoneyButton")) {
            // The robbers hold everything up until they are paid, or given goods where the purse is short.
            const bool canPay = static_cast<bool>(robWindowClass::checkRansom(robWindowClass::ransom()));
            clickUnlessInterrupted(canPay ? "robWindow//giveMoneyButton" : "robWindow//giveGoodButton");
        } else if (isWindowOpen("chooseEventWindow")) {
            clickUnlessInterrupted("buttonB");
        } else if (isAnyWindowOpen() && player.isShown("comfirmBargainWindow")) {
            clickUnlessInterrupted("comfirmBargainWindow//cancelButton");
        } else {
            return;
        }
    }
}

bool Trader::actUnlessInterrupted(const std::function<void()>& act, const std::string& control) {
    try {
        act();
        return true;
    } catch (const play::Failure&) {
        if (!isMessageShowing() && player.isShown(control))
            throw;
        return false;
    }
}

void Trader::clickUnlessInterrupted(const std::string& control) {
    actUnlessInterrupted([&] { player.click(control); }, control);
}

void Trader::click(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
        settle();
        while (!actUnlessInterrupted([&] { player.click(control); }, control)) {
            settle();
            if (!player.isShown(control))
                throw play::Failure("{} went away under a message: {}", control, fmt::join(read, " / "));
        }
    }
    settle();
}

void Trader::closeWindows() {
    player.waitUntil(
        [this] {
            settle();
            if (isAnyWindowOpen() && !isMessageShowing())
                actUnlessInterrupted([this] { player.back(); }, "backButton");
            return !isAnyWindowOpen();
        },
        "the windows to close");
    player.seconds(0.3f);
}

void Trader::clickFrom(const std::function<void()>& start, std::initializer_list<std::string> controls) {
    // A message that comes up meanwhile, such as robbers on the road, can close the windows under the pointer. A
    // control that went away was not clicked, and neither were those after it, so the way is taken again.
    constexpr int mostTries = 3;
    for (int tries = 1;; ++tries) {
        start();
        try {
            click(controls);
            return;
        } catch (const play::Failure&) {
            if (tries == mostTries)
                throw;
            closeWindows();
        }
    }
}

void Trader::useMenu(std::initializer_list<std::string> controls) {
    clickFrom([this] { closeWindows(); }, controls);
}

void Trader::useCity(std::initializer_list<std::string> controls) {
    const std::string city = "cityFatherNode/" + game().playerInCity;
    clickFrom(
        [&] {
            settle();
            while (!isWindowOpen("cityWindow")) {
                closeWindows();
                actUnlessInterrupted([&] { player.tap(city); }, city);
                settle();
            }
        },
        controls);
}

void Trader::rest() {
    useCity({"KezhanButton", "SleepButton", "Quanhuifu"});
    player.waitUntil([this] { return settle(), !isWindowOpen("KezhanSleepingWindow"); }, "the morning", 120);
}

void Trader::travelTo(const std::string& cityName) {
    // A caravan worn out on the road is carried to the nearest town, and sets out again once rested.
    constexpr int mostStarts = 3;
    for (int starts = 0; game().playerInCity != cityName; ++starts) {
        if (starts == mostStarts)
            throw play::Failure("The caravan does not reach {}: {}", cityName, fmt::join(read, " / "));
        setOut(cityName);
        waitUntil([&] { return game().playerInCity == cityName || !game().canMove; });
    }
}

void Trader::setOut(const std::string& cityName) {
    if (game().PilaoValueFloat > tired)
        rest();
    if (ZaijuWindowClass::returnZaijuStatuMin() < 60)
        repairCarts();
    closeWindows();
    if (player.isShown("smallButton"))
        click({"smallButton"}); // The message panel can lie over a city.
    if (!game().gamePause)
        click({"PauseButton"}); // A running clock lets the camera follow the caravan.
    // A tap while the camera is still gliding to the city can go astray, and one that is interrupted is repeated.
    constexpr int mostTaps = 3;
    const std::string city = "cityFatherNode/" + cityName;
    const std::string moveButton = city + "/Canvas/MoveButton";
    for (int taps = 0; !game().canMove && game().playerInCity != cityName; ++taps) {
        if (taps == mostTaps)
            throw play::Failure("The caravan does not set out for {}: {}", cityName, fmt::join(read, " / "));
        if (!player.isShown(moveButton))
            actUnlessInterrupted([&] { player.tap(city); }, city);
        player.seconds(0.3f);
        settle();
        if (player.isShown(moveButton))
            actUnlessInterrupted([&] { player.tap(moveButton); }, moveButton);
        settle();
    }
}

void Trader::waitUntil(const std::function<bool()>& done) {
    constexpr float longestWait = 300;
    player.waitUntil(
        [&] {
            settle();
            if (done())
                return true;
            if (isAnyWindowOpen())
                closeWindows();
            if (game().gamePause)
                player.click("HighSpeed");
            return false;
        },
        "the days to pass", longestWait);
    stopClock();
}

void Trader::stopClock() {
    settle();
    if (game().gamePause)
        return;
    if (isAnyWindowOpen())
        closeWindows();
    click({"PauseButton"});
}

void Trader::buyCart(const std::string& type) {
    const RecordList& slots = game().ZaijuData;
    const auto empty = std::ranges::find_if(slots, [](const Record& slot) { return !slot.get(vehicle::exist); });
    if (empty == slots.end())
        throw play::Failure("No slot is free for a cart.");
    useCity({"yizhanButton", "BuyButton", fmt::format("ZaijuLine[{}]", empty - slots.begin()),
             fmt::format("List/{}/ZaijuInfo/blueButton", type)});
}

void Trader::sellCart(int slot) {
    useCity({"yizhanButton", "SellButton", fmt::format("ZaijuLine[{}]", slot), "SomeButton"});
}

bool Trader::dealInMarket(std::initializer_list<std::string> way, const std::function<void()>& deal,
                          const std::function<bool()>& made, const std::function<bool()>& stillPossible) {
    const auto marketInFront = [this] {
        return !isMessageShowing() &&
               std::ranges::any_of(std::array{"shichangBuyWindow", "shichangSellWindow"}, [this](const char* window) {
                   return isWindowOpen(window) && !play::whatCovers(player.find(window));
               });
    };
    constexpr int mostTries = 3;
    for (int tries = 1;; ++tries) {
        useCity(way);
        // What the deal was chosen by may have changed on the way in: a rival may have bought the stock up, or the
        // city's event filled the carts. Then the caller chooses again.
        if (!stillPossible())
            return false;
        std::string interruption = "its last click was taken";
        try {
            deal();
        } catch (const play::Failure& failure) {
            if (marketInFront())
                throw;
            interruption = failure.what();
        }
        const bool interrupted = !marketInFront();
        settle();
        if (!interrupted || made())
            return true;
        if (tries == mostTries)
            throw play::Failure("The market of {} keeps closing: {} / {}", game().playerInCity, interruption,
                                fmt::join(read, " / "));
    }
}

void Trader::clickOffer(const std::string& good, const std::string& button) {
    const engine::Object target = player.row("shichangBuyWindow//Content", trans(good))[button];
    if (!player.canClick(target))
        throw play::Failure("{} cannot be bought in {}.", good, game().playerInCity);
    player.click(target);
}

std::function<bool()> Trader::boughtSinceNow() {
    // A gift of the city's event adds to the cargo too, but only what is bought is in the books. The year's turn begins
    // them anew, and what was bought before it is then in last year's.
    const int spent = game().buyCostYear;
    const std::size_t years = game().pastYearAssest.size();
    return [spent, years] {
        return game().pastYearAssest.size() == years ? game().buyCostYear != spent
                                                     : game().buyCostYear > 0 || game().buyCostLastYear != spent;
    };
}

bool Trader::buyAll(const std::string& good) {
    return dealInMarket(
        {"shichangButton"}, [&] { clickOffer(good, "buyAllButton"); }, boughtSinceNow(),
        [&] { return mostBuyable(good) > 0; });
}

void Trader::sellEverything() {
    dealInMarket(
        {"shichangButton", "sellTab"},
        [this] {
            // An offer to bargain over a sale is turned down, and the sale then goes through.
            for (settle(); !game().playerGoodsData.empty(); settle())
                player.click("sellLine[0]/sellAllButton");
        },
        [] { return game().playerGoodsData.empty(); }, [] { return !game().playerGoodsData.empty(); });
}

bool Trader::buySome(const std::string& good, int count) {
    return dealInMarket(
        {"shichangButton"},
        [&] {
            clickOffer(good, "buyButton");
            player.slide("shichangBuyWindow/buyWindow/Slider", static_cast<float>(std::min(count, mostBuyable(good))));
            player.click("shichangBuyWindow/buyWindow/OKButton");
        },
        boughtSinceNow(), [&] { return mostBuyable(good) > 0; });
}

void Trader::tasteNewGoods() {
    const Record market = GetCityData::findCityData(game().playerInCity);
    for (const Record& offer : market.get(city::goods))
        if (isWorthTasting(market, offer) && shichangBuyWindowClass::mostThatFit(offer) > 0)
            buySome(offer.get(cityGood::goodName), 1);
}

void Trader::buyUpToReserve(const std::string& good) {
    const Record market = GetCityData::findCityData(game().playerInCity);
    const Record offer = findRecord(market.get(city::goods), cityGood::goodName, good);
    const int price = std::max(1, shichangBuyWindowClass::buyingPrice(offer));
    const int most = shichangBuyWindowClass::mostAffordable(offer);
    const int count = std::min(most, toInt((game().money - reserve()) / static_cast<float>(price)));
    if (count == most)
        buyAll(good);
    else if (count > 0)
        buySome(good, count);
}

float Trader::reserve() {
    // The wages and the firm's upkeep are paid while the caravan is on the road.
    constexpr float monthsOnTheRoad = 3;
    return monthsOnTheRoad * static_cast<float>(std::max<std::int64_t>(0, dailyCostClass::forecast().totalCostAll));
}

std::string Trader::loadBestCargo() {
    tasteNewGoods();
    const Trip trip = bestTrip();
    loadFor(trip.destination, trip.good);
    return trip.destination;
}

void Trader::loadCargoFor(const std::string& destination) {
    tasteNewGoods();
    loadFor(destination, bestAddition(destination));
}

void Trader::loadFor(const std::string& destination, const std::string& good) {
    if (good.empty())
        return;
    buyAll(good);
    // One good may not fill the carts, from a small stock or a short purse. Each purchase empties the stock, the carts
    // or the purse, so each good is bought at most once.
    const std::size_t goodsHere = GetCityData::findCityData(game().playerInCity).get(city::goods).size();
    for (std::size_t bought = 1; bought < goodsHere; ++bought) {
        const std::string more = bestAddition(destination);
        if (more.empty() || game().money <= reserve())
            break;
        buyUpToReserve(more);
    }
}

bool Trader::fetch(const std::string& good) {
    const auto distance = [](const std::string& seller) { return mapDistance(game().playerInCity, seller); };
    const auto sells = [&](const std::string& seller) {
        const Record market = GetCityData::findCityData(seller);
        return std::ranges::any_of(market.get(city::goods), [&](const Record& offer) {
            return offer.get(cityGood::goodName) == good && onOffer(market, offer);
        });
    };
    // The rivals' caravans can buy a market up while the caravan is on its way there; then the next seller is tried.
    constexpr int mostSellers = 3;
    for (int tries = 0; tries < mostSellers; ++tries) {
        StringList sellers = dataToolClass::findCitysHaveSomeGood(good);
        std::erase_if(
            sellers, [&](const std::string& seller) { return !whereBuyWinClass::CanArrive(seller) || !sells(seller); });
        if (sellers.empty())
            return false;
        const std::string seller = std::ranges::min(sellers, {}, distance);
        if (seller != game().playerInCity)
            loadCargoFor(seller); // The road there need not be travelled empty.
        travelTo(seller);
        sellEverything();
        if (sells(seller) && buyAll(good))
            return true;
    }
    return false;
}

std::string Trader::largestSaleInReach() {
    std::optional<SalePlan> largest;
    forEachSale([&](const SalePlan& sale) {
        if (!largest || sale.takings > largest->takings)
            largest = sale;
    });
    if (!largest)
        return "none";
    return fmt::format("{} of {} from {} in {}, with {}% from bargaining and the props {}",
                       toolClass::returnShortMoney(toInt(largest->takings)), largest->good, largest->source,
                       largest->market, TeamPositionClass::ReturnYijiaLi(), fmt::join(game().TeamPropList, " "));
}

bool Trader::makeRecordSale() {
    const float need = recordSaleWanted();
    if (need == 0)
        return false;
    const std::optional<SalePlan> sale = planRecordSale(need);
    if (!sale)
        return false;
    if (sale->source != game().playerInCity) {
        loadCargoFor(sale->source);
        travelTo(sale->source);
        sellEverything();
        // Others may have bought it up on the way; then the next round plans again.
        const Record market = GetCityData::findCityData(sale->source);
        if (!onOffer(market, findRecord(market.get(city::goods), cityGood::goodName, sale->good)))
            return true;
    }
    loadFor(sale->market, sale->good);
    travelTo(sale->market);
    sellEverything();
    return true;
}

bool Trader::seekProps() {
    using enum TeamPropEnum;
    // What every trip gains by: a basket that carries more, boots that go faster and a robe that tires less.
    constexpr std::array forTrade{Beilou, Shenxingxue, Jinyihuafu};
    // What makes one sale larger: a book that bargains harder, and what opens the markets furthest from the producers.
    constexpr std::array forARecord{Lunyu, Shuihu, Muchuan, Zhanmao};
    // Each search takes days, and finds an obtainable prop three times in ten.
    constexpr int searchesAtATime = 5;
    const float need = recordSaleWanted();
    const bool recordWanted = need > 0 && !planRecordSale(need);
    const auto helps = [&](TeamPropEnum prop) {
        return std::ranges::find(forTrade, prop) != forTrade.end() ||
               (recordWanted && std::ranges::find(forARecord, prop) != forARecord.end());
    };
    const TeamPropWindowClass::PropSource* nearest = nullptr;
    for (const TeamPropWindowClass::PropSource& prop : TeamPropWindowClass::PropGetData) {
        const std::string city(prop.City);
        if (helps(prop.PropName) && TeamPropWindowClass::isObtainable(prop) && whereBuyWinClass::CanArrive(city) &&
            (!nearest || mapDistance(game().playerInCity, city) < mapDistance(game().playerInCity, nearest->City)))
            nearest = &prop;
    }
    if (!nearest)
        return false;
    const std::string city(nearest->City);
    if (city != game().playerInCity) {
        loadCargoFor(city);
        travelTo(city);
        sellEverything();
    }
    const int start = game().date;
    for (int search = 0; search < searchesAtATime && !ownsProp(nearest->PropName); ++search) {
        if (game().PilaoValueFloat > tired)
            rest();
        useCity({"Tansuo"});
        player.waitUntil([this] { return settle(), !isWindowOpen("CityTansuoWindow"); }, "the search");
        closeWindows();
    }
    return game().date > start;
}

void Trader::repairCarts() {
    useCity({"yizhanButton", "RepairButton", "AllButton"});
}

void Trader::tradeUntil(const std::function<bool()>& done) {
    constexpr int mostTrips = 200;
    for (int trip = 0; !done(); ++trip) {
        if (trip == mostTrips)
            throw play::Failure("Still trading after {} trips, with {} coins.", trip, game().money);
        travelTo(loadBestCargo());
        sellEverything();
    }
}

bool Trader::hasLetterNearby() {
    constexpr int shortJourney = 60;
    const std::string target = tasks::boardOf(game().playerInCity).front().get(task::Target);
    return whereBuyWinClass::CanArrive(target) && daysTo(target).value_or(shortJourney) < shortJourney;
}

void Trader::accept(int row) {
    useCity({"cityMenu/renwuButton", "getRenwuButton", fmt::format("Content/{}", row), "getButton"});
}

void Trader::deliver(const Record& letter) {
    travelTo(letter.get(task::Target));
    useCity({letter.get(task::TargetPeople) == speaker::postmaster ? "yizhanButton" : "KezhanButton"});
    player.clickCaption("交付信件");
}

void Trader::pickFirst() {
    click({"choosePeopleWindow//Scroll View/Viewport/Content/*[0]", "chooseButton"});
}

void Trader::hire() {
    travelTo(game().playerBase);
    useCity({"KezhanButton", "ZhaomuButton", "ZhaomuButton"});
    if (!player.isShown("recrutingWindow"))
        throw play::Failure("No recruits were called: {}", fmt::join(read, " / "));
    // A message that comes up during the short wait is read first, and the recruits come once it is.
    player.waitUntil([this] { return settle(), player.isShown("choosePeopleWindow"); }, "the recruits");
    pickFirst();
}

void Trader::upgradeCart(int slot) {
    // The upgrade panel closes under a message that comes up while it opens; then it is opened again.
    constexpr int mostTries = 3;
    const auto levelNow = [slot] { return game().ZaijuData.at(static_cast<std::size_t>(slot)).get(vehicle::Lv); };
    const int level = levelNow();
    for (int tries = 1; levelNow() == level; ++tries) {
        try {
            useCity({"yizhanButton", "UpgradeButton", fmt::format("ZaijuLine[{}]", slot), "plusButton", "OKButton"});
        } catch (const play::Failure&) {
            if (tries == mostTries)
                throw;
        }
    }
}

void Trader::claimPromotion() {
    useMenu({"titleBrand", "finishButton"});
    player.waitFor("backLabel");
    click({"tap"});
}

bool Trader::bringMaterial(int index) {
    while (homeDataClass::stillMissing(index) > 0) {
        const std::string material(homeDataClass::nextStep().material(index));
        if (!fetch(material))
            return false;
        travelTo(game().playerBase);
        if (homeDataClass::mostToDeposit(index) == 0)
            throw play::Failure("No {} came home for the mansion: {}", material, fmt::join(read, " / "));
        openBuildingSite();
        click({fmt::format("material{}/inputButton", index)});
        player.slide("dealWindow/Slider", static_cast<float>(homeDataClass::mostToDeposit(index)));
        click({"OKButton"});
    }
    return true;
}

void Trader::openBuildingSite() {
    useCity({"homeButton"});
    if (game().homeLv > 0)
        click({"zhaidiWindow/buildButton"});
}

void Trader::raiseMansion() {
    const int level = game().homeLv;
    if (!bringMaterial(1) || !bringMaterial(2))
        return;
    openBuildingSite();
    click({"buildButton"});
    player.waitUntil([&] { return settle(), game().homeLv > level; }, "the builders");
    closeWindows();
}

void Trader::court() {
    useMenu({"familyButton", "meirenButton"});
    pickFirst();
    click({"meirenLevelWindow//Content/1", "chooseButton"});
    player.waitUntil([this] { return settle(), player.isShown("choosePeopleWindow"); }, "the candidates");
    pickFirst();
    const int answerDay = game().date + 31;
    waitUntil([=] { return game().date >= answerDay; });
}
