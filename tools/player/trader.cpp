#include "player/trader.h"

#include "core/rules/city_data.h"
#include "core/rules/list_tools.h"
#include "core/rules/map_nodes.h"
#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/task.h"
#include "core/state/records/vehicle.h"
#include "family/rules/mansion.h"
#include "market/rules/deals.h"
#include "market/rules/selling_price.h"
#include "market/rules/travel_days.h"
#include "people/rules/picker_state.h"
#include "player/messages.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_pools.h"
#include "travel/rules/vehicles.h"

#include <fmt/ranges.h>

namespace {

constexpr float tripRange = 35;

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

Trip bestTrip() {
    using namespace shichangBuyWindowClass;
    const Record market = GetCityData::findCityData(game().playerInCity);
    Trip best{"", game().playerBase};
    for (const std::string& cityName : GeneraRenwuClass2_0::allCityList) {
        if (cityName == game().playerInCity || mapDistance(game().playerInCity, cityName) > tripRange ||
            !whereBuyWinClass::CanArrive(cityName))
            continue;
        const std::optional<int> days = daysTo(cityName);
        for (const Record& offer : market.get(city::goods)) {
            const std::string& good = offer.get(cityGood::goodName);
            if (!days || !isUnlocked(market, offer))
                continue;
            const int margin = dataToolClass::findSellValueInCity(good, cityName) - buyingPrice(offer);
            // A good that is new to the trader counts toward the next title.
            const int appeal = listToolClass::listContainString(game().unlockGoodsList, good) ? 1 : 3;
            const float profitPerDay =
                static_cast<float>(appeal * margin * mostAffordable(offer)) / static_cast<float>(*days + 5);
            if (profitPerDay > best.profitPerDay)
                best = {good, cityName, profitPerDay};
        }
    }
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
            if (!isWindowOpen("newThingWindow"))
                std::ranges::move(play::readDialogue(player), std::back_inserter(read));
        } else if (!choosePeopleWindowClass::CanBack && player.isShown("choosePeopleWindow")) {
            // The head has died, and the eldest in the list takes over.
            player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
            player.click("chooseButton");
            player.click("comfirmWindow/OKButton");
        } else if (player.canClick("robWindow//giveMoneyButton")) {
            clickUnlessInterrupted("robWindow//giveMoneyButton");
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

void Trader::useMenu(std::initializer_list<std::string> controls) {
    closeWindows();
    click(controls);
}

void Trader::useCity(std::initializer_list<std::string> controls) {
    settle();
    const std::string city = "cityFatherNode/" + game().playerInCity;
    while (!isWindowOpen("cityWindow")) {
        closeWindows();
        actUnlessInterrupted([&] { player.tap(city); }, city);
        settle();
    }
    click(controls);
}

void Trader::rest() {
    useCity({"KezhanButton", "SleepButton", "Quanhuifu"});
    player.waitUntil([this] { return settle(), !isWindowOpen("KezhanSleepingWindow"); }, "the morning", 120);
}

void Trader::travelTo(const std::string& cityName) {
    if (game().playerInCity == cityName)
        return;
    if (game().PilaoValueFloat > 40)
        rest();
    if (game().ZaijuData.front().get(vehicle::statu) < 60)
        repairCarts();
    closeWindows();
    if (player.isShown("smallButton"))
        click({"smallButton"}); // The message panel can lie over a city.
    if (!game().gamePause)
        click({"PauseButton"}); // A running clock lets the camera follow the caravan.
    // A tap while the camera is still gliding to the city can go astray, and one that is interrupted is repeated.
    constexpr int mostTaps = 3;
    const std::string city = "cityFatherNode/" + cityName;
    const std::string setOut = city + "/Canvas/MoveButton";
    for (int taps = 0; !game().canMove && game().playerInCity != cityName; ++taps) {
        if (taps == mostTaps)
            throw play::Failure("The caravan does not set out for {}: {}", cityName, fmt::join(read, " / "));
        if (!player.isShown(setOut))
            actUnlessInterrupted([&] { player.tap(city); }, city);
        player.seconds(0.3f);
        settle();
        if (player.isShown(setOut))
            actUnlessInterrupted([&] { player.tap(setOut); }, setOut);
        settle();
    }
    waitUntil([&] { return game().playerInCity == cityName; });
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
}

void Trader::buyCart(const std::string& type) {
    useCity({"yizhanButton", "BuyButton", fmt::format("ZaijuLine[{}]", ZaijuWindowClass::calOwnZaijuNum()),
             fmt::format("List/{}/ZaijuInfo/blueButton", type)});
}

void Trader::buyAll(const std::string& good) {
    useCity({"shichangButton"});
    const engine::Object button = player.row("shichangBuyWindow//Content", trans(good))["buyAllButton"];
    if (!player.canClick(button))
        throw play::Failure("{} cannot be bought in {}.", good, game().playerInCity);
    player.click(button);
    settle();
}

void Trader::sellEverything() {
    useCity({"shichangButton", "sellTab"});
    while (!game().playerGoodsData.empty())
        click({"sellLine[0]/sellAllButton"});
}

std::string Trader::loadBestCargo() {
    const Trip trip = bestTrip();
    if (!trip.good.empty())
        buyAll(trip.good);
    return trip.destination;
}

void Trader::fetch(const std::string& good) {
    const auto distance = [](const std::string& seller) { return mapDistance(game().playerInCity, seller); };
    StringList sellers = dataToolClass::findCitysHaveSomeGood(good);
    const auto soldOut = [&](const std::string& seller) {
        const Record market = GetCityData::findCityData(seller);
        return std::ranges::none_of(market.get(city::goods), [&](const Record& offer) {
            return offer.get(cityGood::goodName) == good && offer.get(cityGood::inventory) > 0 &&
                   shichangBuyWindowClass::isUnlocked(market, offer);
        });
    };
    if (!std::ranges::all_of(sellers, soldOut))
        std::erase_if(sellers, soldOut);
    travelTo(std::ranges::min(sellers, {}, distance));
    sellEverything();
    buyAll(good);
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
    player.waitUntil([this] { return settle(), player.isShown("choosePeopleWindow"); }, "the recruits");
    pickFirst();
}

void Trader::upgradeCart(int slot) {
    useCity({"yizhanButton", "UpgradeButton", fmt::format("ZaijuLine[{}]", slot), "plusButton", "OKButton"});
}

void Trader::claimPromotion() {
    useMenu({"titleBrand", "finishButton"});
    player.waitFor("backLabel");
    click({"tap"});
}

void Trader::bringMaterial(int index) {
    while (homeDataClass::stillMissing(index) > 0) {
        const std::string material(homeDataClass::nextStep().material(index));
        fetch(material);
        travelTo(game().playerBase);
        if (homeDataClass::mostToDeposit(index) == 0)
            throw play::Failure("No {} came home for the mansion: {}", material, fmt::join(read, " / "));
        openBuildingSite();
        click({fmt::format("material{}/inputButton", index)});
        player.slide("dealWindow/Slider", static_cast<float>(homeDataClass::mostToDeposit(index)));
        click({"OKButton"});
    }
}

void Trader::openBuildingSite() {
    useCity({"homeButton"});
    if (game().homeLv > 0)
        click({"zhaidiWindow/buildButton"});
}

void Trader::raiseMansion() {
    const int level = game().homeLv;
    bringMaterial(1);
    bringMaterial(2);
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
