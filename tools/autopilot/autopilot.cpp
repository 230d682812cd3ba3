#include "autopilot/autopilot.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "family/rules/bedroom.h"
#include "family/rules/mansion.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"
#include "firm/rules/rates.h"
#include "firm/rules/research.h"
#include "firm/rules/shares.h"
#include "firm/rules/strategies.h"
#include "firm/rules/techs.h"
#include "firm/rules/titles.h"
#include "market/rules/deals.h"
#include "market/rules/selling_price.h"
#include "people/rules/inn.h"
#include "people/rules/living_family.h"
#include "people/rules/new_people.h"
#include "player/prepared_game.h"
#include "tasks/rules/task_pools.h"
#include "travel/rules/post_station.h"
#include "travel/rules/travel_days.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

namespace {

constexpr int daysPerYear = 366;
constexpr int daysPerMonth = 30;
/// The kind of cart that carries the most, which the highest single sale needs.
constexpr std::string_view heavyCart = "Niu";
/// The firm is founded once the caravan has earned this much.
constexpr float foundingCapital = 250'000;
/// The offices that the firm fills: a scholar for research, a counselor for strategies, and an envoy whose aid raises
/// the branch cities' contribution. A head manager would start
/// control of every good that a branch may trade, also of those that a rival already holds, whose upkeep then eats the
/// takings; so the autopilot starts control itself.
constexpr std::array firmOffices{choosePeopleTypeEnum::Xueshi, choosePeopleTypeEnum::Moushi,
                                 choosePeopleTypeEnum::Shizhe};
/// Control is started only where this share of a good's market is still free.
constexpr int freeShareToStart = 20;

/// A strategy takes at most this share of the cash: a war is won over months, and the caravan must trade meanwhile.
constexpr float strategyShare = 0.2f;

/// What the inn asks for calling recruits, with something to pay the first wage.
constexpr float recruitingFee = 10'000;
constexpr std::string_view pickerList = "choosePeopleWindow//Scroll View/Viewport/Content";

/// Research points are what the firm's growth waits for, and they come from the scholar alone; the inns of larger
/// cities offer abler recruits. A call there may take this share of the cash.
constexpr float scholarSearchShare = 0.5f;
/// A new scholar is taken on only if they research at least this much more each month.
constexpr float betterScholar = 2;
/// The days between two calls for a scholar, so that the fees leave the caravan its cargo.
constexpr int daysBetweenSearches = 120;
/// A new counselor is taken on only if they win price wars this many percent more often.
constexpr float betterCounselor = 10;
/// A new envoy is taken on only if their aid makes this much more progress each month, over all the cities.
constexpr float betterEnvoy = 20;
/// The highest contribution that any good asks of a city.
constexpr int mostContributionAsked = 120;

/// From this title on, the next one wants a share of the whole country, and the last one first place as well.
constexpr int titleWantingAShare = 5;

bool forTheShare() {
    return game().title >= titleWantingAShare;
}

/// Whether the next title still wants more of the country's market, or first place.
bool shareWanted() {
    return std::ranges::any_of(titleWindowClass::requirements(), [](const titleWindowClass::Requirement& need) {
        return (need.key == "QuanguoLv" || need.key == "ShanghaoRank") && !need.met();
    });
}

/// What is set aside before money goes into anything but cargo.
float workingCapital() {
    return std::max(3'000.f, game().money / 3);
}

bool canSpare(float price) {
    return game().money - price > workingCapital();
}

int freeStaff() {
    return static_cast<int>(
        std::ranges::count(game().staffData, "free", [](const Record& someone) { return someone.get(person::state); }));
}

bool isMarried() {
    return dataToolClass::returnBossData().get(person::coupleID) != 0;
}

/// Whether some market sells the good to the caravan today. A material of the mansion can be sold out, or locked,
/// everywhere.
bool onOfferSomewhere(std::string_view good) {
    for (const std::string& seller : dataToolClass::findCitysHaveSomeGood(good)) {
        const Record market = GetCityData::findCityData(seller);
        for (const Record& offer : market.get(city::goods))
            if (offer.get(cityGood::goodName) == good && offer.get(cityGood::inventory) > 0 &&
                shichangBuyWindowClass::isUnlocked(market, offer))
                return true;
    }
    return false;
}

bool materialsOnOffer() {
    for (const int index : {1, 2})
        if (homeDataClass::stillMissing(index) > 0 && !onOfferSomewhere(homeDataClass::nextStep().material(index)))
            return false;
    return true;
}

/// The living members of a later generation than the head's.
int heirs() {
    const int generation = dataToolClass::returnBossData().get(person::genera);
    return static_cast<int>(std::ranges::count_if(GlobalFamilyClass::aliveFamilyData(), [=](const Record& member) {
        return member.get(person::genera) > generation;
    }));
}

/// Whether nothing but the way home stands between the couple and a child. The journeys home for it took a fifth of
/// the caravan's time, so once the head has two heirs, one is tried for only when the caravan is at home anyway.
bool mayTryForAChild() {
    constexpr int heirsWanted = 2;
    const std::string obstacle = bedroomWindowClass::obstacleToConceiving();
    return obstacle.empty() ||
           (obstacle == "您需要先回到宅邸" && game().playerInCity != game().playerBase && heirs() < heirsWanted);
}

/// What someone does for the firm in an office: a scholar's monthly experience, a counselor's chance in a price war.
/// An envoy's progress of aid each month, over all the cities that they can serve.
float skillFor(choosePeopleTypeEnum office, const Record& someone) {
    using namespace ShanghaoYuanzhuWindowClass;
    switch (office) {
    case choosePeopleTypeEnum::Xueshi:
        return GetFirmData::YanxueSpeedOf(someone);
    case choosePeopleTypeEnum::Shizhe:
        return static_cast<float>(MeiliToYuanzhuMax(GetPeopleData::Meili(someone))) *
               YuanzhuEffect(GetPeopleData::Shangxue(someone));
    default:
        return firmTool::JiagezhanRateOf(someone);
    }
}

/// The free employee who would do most in the office; empty if nobody is free.
Record ablestFree(choosePeopleTypeEnum office) {
    Record ablest;
    for (const Record& someone : game().staffData)
        if (someone.get(person::state) == "free" &&
            (ablest.empty() || skillFor(office, someone) > skillFor(office, ablest)))
            ablest = someone;
    return ablest;
}

/// The monthly experience of a scholar of middling abilities among the recruits of an inn of this level.
float typicalScholarAt(int level) {
    using namespace generaPeopleClass;
    const float ability =
        (PeopleAblityMinValue + PeopleAblityMaxValue) / 2 + PeopleAblityValueAdd * static_cast<float>(level);
    return ability / 3 + ability;
}

/// The nearest city whose inn calls recruits of this level, if the caravan can get there.
std::string nearestInnOfLevel(int level) {
    std::string nearest;
    const auto consider = [&](const std::string& place) {
        if (KezhanZhaomuWindowClass::recruitLevelOfRank(GetCityData::RankByName(place)) == level &&
            whereBuyWinClass::CanArrive(place) &&
            (nearest.empty() || mapDistance(game().playerInCity, place) < mapDistance(game().playerInCity, nearest)))
            nearest = place;
    };
    // The capital's inn has the ablest of all, but the capital has no market and no branch, where the caravan would
    // stand with nothing to do.
    for (const std::string& place : GeneraRenwuClass2_0::allCityList)
        consider(place);
    return nearest;
}

/// Research costs more with every level, and the money is short while the firm grows, so only what the firm lacks
/// is researched, in this order: more quota once most of it is used, more branches once all are open, then power, the
/// price war and the envoy's aid up to where they stop paying, and power again, which fills what the price wars free.
std::vector<ShanghaoKejiEnum> researchWanted() {
    using enum ShanghaoKejiEnum;
    constexpr int somePower = 10;
    constexpr int enoughPower = 20;
    constexpr int someAid = 3;
    constexpr int enoughAid = 5;
    constexpr int somePriceWar = 5;
    constexpr int enoughPriceWar = 10;
    const auto held = static_cast<float>(shanghaoRankWindowClass::PlayerTotalZhangkong());
    const bool counselor = GetFirmData::GaoguanID(choosePeopleTypeEnum::Moushi) != 0;
    const bool envoy = GetFirmData::GaoguanID(choosePeopleTypeEnum::Shizhe) != 0;
    std::vector<ShanghaoKejiEnum> wanted;
    const auto want = [&](ShanghaoKejiEnum tech, bool needed, int upTo) {
        if (needed && GetFirmTech::levelOf(tech) < upTo && ShanghaoKejiWindowClass::hasNextLevel(tech))
            wanted.push_back(tech);
    };
    want(ZhangkongEDu, held > firmTool::controlQuota() * 0.8f, GetFirmTech::TechMaxLv(ZhangkongEDu));
    want(ShanghaoMax, dataToolClass::calCreateFirmNum() >= firmTool::MaxFirmsNum(),
         GetFirmTech::TechMaxLv(ShanghaoMax));
    want(ZhangkongLi, true, somePower);
    want(Jiagezhan, counselor, somePriceWar);
    want(Yuanzhuli, envoy, someAid);
    want(Jiagezhan, counselor, enoughPriceWar);
    want(Yuanzhuli, envoy, enoughAid);
    want(ZhangkongLi, true, enoughPower);
    // The commission rate, in percent of the control each month, once a level earns back its price within a year.
    constexpr float monthsToEarnItBack = 12;
    const int commissionLevel = GetFirmTech::levelOf(YongjinLv);
    const float monthlyGain = (GetFirmTech::TechEffectValue(YongjinLv, commissionLevel + 1) -
                               GetFirmTech::TechEffectValue(YongjinLv, commissionLevel)) /
                              100 * held;
    want(YongjinLv,
         monthlyGain * monthsToEarnItBack > static_cast<float>(ShanghaoKejiWindowClass::nextLevelCost(YongjinLv)),
         GetFirmTech::TechMaxLv(YongjinLv));
    // Points that nothing above wants would wait for years once the share is what the titles want: that needs the
    // whole quota, a branch in nearly every city, and the price wars that free their markets.
    want(ZhangkongEDu, forTheShare(), GetFirmTech::TechMaxLv(ZhangkongEDu));
    want(ShanghaoMax, forTheShare(), GetFirmTech::TechMaxLv(ShanghaoMax));
    want(Jiagezhan, counselor && forTheShare(), GetFirmTech::TechMaxLv(Jiagezhan));
    return wanted;
}

/// The contribution that unlocks every good of the city's market.
int contributionWanted(const Record& place) {
    int wanted = 0;
    for (const Record& offer : place.get(city::goods))
        wanted = std::max(wanted, staticData::goodsNeedGongXianOrZero(offer.get(cityGood::goodName)));
    return std::min(wanted, mostContributionAsked);
}

/// The branch city that the envoy's aid serves best next: the one furthest from unlocking its market, and of those
/// the cheapest to aid; none if every branch city that lacks contribution is aided already.
std::string cityWantingAid(const StringList& beyondReach) {
    using namespace ShanghaoYuanzhuWindowClass;
    const StringList aided = YuanzhuCityList();
    std::string best;
    int bestLack = 0;
    for (const Record& place : game().cityData) {
        const std::string& name = place.get(city::cityName);
        if (!GetCityData::HaveFirmByName(name) || std::ranges::find(aided, name) != aided.end() ||
            std::ranges::find(beyondReach, name) != beyondReach.end())
            continue;
        const int lack = contributionWanted(place) - GetCityData::GongxianByData(place);
        if (lack > bestLack || (lack == bestLack && lack > 0 && YuanzhuCostMonth(name) < YuanzhuCostMonth(best))) {
            best = name;
            bestLack = lack;
        }
    }
    return best;
}

/// The nearest place where the firm may open a branch and can afford to, if it has room for one more; else none.
std::string nextBranch() {
    if (dataToolClass::calCreateFirmNum() >= firmTool::MaxFirmsNum())
        return "";
    std::string nearest;
    for (const StringList* ranks :
         {&GeneraRenwuClass2_0::cunList, &GeneraRenwuClass2_0::zhenList, &GeneraRenwuClass2_0::xianList,
          &GeneraRenwuClass2_0::junList, &GeneraRenwuClass2_0::zhouList}) {
        for (const std::string& place : *ranks) {
            const int cost = createFirmWindowClass::RankToFirmCost(GetCityData::RankByName(place));
            if (GetCityData::HaveFirmByName(place) || !firmTool::branchRefusal(place).empty() ||
                !canSpare(static_cast<float>(cost)) || !whereBuyWinClass::CanArrive(place))
                continue;
            if (nearest.empty() || mapDistance(game().playerInCity, place) < mapDistance(game().playerInCity, nearest))
                nearest = place;
        }
        if (!nearest.empty())
            return nearest; // Smaller places cost less.
    }
    return nearest;
}

/// A price war on one good of a city: what it would take from the rivals there, and what it costs, with the start of
/// control where the firm has yet to start it.
struct PriceWar {
    std::size_t row = 0;
    bool started = false;
    float taken = 0;
    float cost = 0;
    /// A war on all the city's goods at once, for which control of every one must be started first.
    bool allGoods = false;
    std::vector<std::size_t> toStart;
};

/// What a war takes from the rivals, with what it takes from the largest firm counted twice while that is not the
/// player's: the top title wants first place as well as the share.
float rivalsHeld(const std::string& cityName, const std::string& good, const std::string& leader) {
    const RecordList& firms = GetCityData::FirmsDataByName(cityName);
    const float stake = FirmCelueWindowClass::controlAtStake(CelueType::JiageZhan);
    const float rivals = static_cast<float>(firmTool::marketVolume(good) - firmTool::freeVolume(firms, good)) -
                         firmTool::GoodZhangkongInCity(cityName, good, firmTool::playerFirm);
    const float fromLeader =
        leader.empty() ? 0 : std::min(stake, firmTool::GoodZhangkongInCity(cityName, good, leader));
    return std::min(rivals, stake) + fromLeader;
}

/// The largest firm but the player's, if it leads the ranking; else none.
std::string leadingRival() {
    const StringIntMap ranking = shanghaoRankWindowClass::returnFirmRankDic();
    if (ranking.empty() || ranking.begin()->first == firmTool::playerFirm)
        return "";
    return ranking.begin()->first;
}

/// The price war on all the city's goods, if the contribution opens every one of them, a rival holds some, and the cash
/// allows it with the start of control where it is missing.
std::optional<PriceWar> allGoodsPriceWar(const std::string& cityName, const std::string& leader) {
    const Record place = GetCityData::findCityData(cityName);
    const Record ours = GetFirmData::GetSelfFirmData(GetCityData::FirmsDataByData(place));
    const RecordList& goods = place.get(city::goods);
    PriceWar war{.allGoods = true};
    war.cost = static_cast<float>(FirmCelueWindowClass::CelueCost({CelueType::JiageZhan, cityName, "", true}));
    for (std::size_t row = 0; row < goods.size(); ++row) {
        const std::string& good = goods[row].get(cityGood::goodName);
        if (GetCityData::GongxianByData(place) < staticData::goodsNeedGongXianOrZero(good))
            return std::nullopt;
        war.taken += rivalsHeld(cityName, good, leader);
        if (!GetFirmData::hasStarted(ours, good)) {
            war.toStart.push_back(row);
            war.cost += static_cast<float>(firmTool::controlStartCost(good));
        }
    }
    if (war.taken <= 0 || war.cost >= game().money * strategyShare || !canSpare(war.cost))
        return std::nullopt;
    return war;
}

/// The price war in the city that takes most from the rivals for its cost and that the cash allows; none if no rival
/// holds anything that the firm may trade there.
std::optional<PriceWar> bestPriceWar(const std::string& cityName, const std::string& leader) {
    using namespace FirmCelueWindowClass;
    const Record place = GetCityData::findCityData(cityName);
    const RecordList& firms = GetCityData::FirmsDataByData(place);
    const Record ours = GetFirmData::GetSelfFirmData(firms);
    const RecordList& goods = place.get(city::goods);
    std::optional<PriceWar> best;
    for (std::size_t row = 0; row < goods.size(); ++row) {
        const std::string& good = goods[row].get(cityGood::goodName);
        if (GetCityData::GongxianByData(place) < staticData::goodsNeedGongXianOrZero(good))
            continue;
        PriceWar war{.row = row,
                     .started = GetFirmData::hasStarted(ours, good),
                     .taken = rivalsHeld(cityName, good, leader),
                     .cost = static_cast<float>(CelueCost({CelueType::JiageZhan, cityName, good}))};
        if (!war.started)
            war.cost += static_cast<float>(firmTool::controlStartCost(good));
        if (war.taken > 0 && war.cost < game().money * strategyShare && canSpare(war.cost) &&
            (!best || war.taken / war.cost > best->taken / best->cost))
            best = war;
    }
    return best;
}

} // namespace

Autopilot::Autopilot(Player& player, int yearsAllowed, bool verbose)
    : player(player), trader(player), lastDay(yearsAllowed * daysPerYear), verbose(verbose) {}

void Autopilot::play(const std::string& homeCity, int goal) {
    play::newGame(player, homeCity);
    trader.closeWindows();
    while (game().title < goal) {
        if (game().date > lastDay)
            throw play::Failure("Out of time at title {}; still missing: {}", game().title, shortfall());
        claimTitles();
        reportYear();
        equipCaravan();
        keepHouse();
        runFirm();
        if (trader.makeRecordSale() || trader.seekProps())
            continue;
        const std::string destination = trader.loadBestCargo();
        startControlHere(); // The purchase may have raised the city's contribution far enough for more goods.
        if (destination != game().playerInCity) {
            trader.travelTo(destination);
            trader.sellEverything();
        } else {
            const int tomorrow = game().date + 1;
            trader.waitUntil([=] { return game().date > tomorrow; });
        }
    }
}

std::filesystem::path Autopilot::save() {
    constexpr int slot = 1;
    trader.useMenu({"settingButton", "ButtonList/saveButton", fmt::format("SaveDataWindow//Content/*[{}]", slot),
                    "saveDataInfo/saveButton"});
    trader.closeWindows();
    return storage::slotFile(slot);
}

void Autopilot::claimTitles() {
    while (game().title < staticData::highestTitle && titleWindowClass::canBePromoted()) {
        trader.claimPromotion();
        fmt::print("Title {} ({}) on day {}, with {} in assets.\n", game().title,
                   trans(titleWindowClass::titleKey(game().title)), game().date,
                   toolClass::returnShortMoney(static_cast<std::int64_t>(moneyClass::returnTotalAsset())));
        std::fflush(stdout);
    }
}

void Autopilot::equipCaravan() {
    using namespace ZaijuWindowClass;
    // A cart can be raised only to the level that the post station which built it allows, so after the first one
    // only the larger towns' carts are worth their slot.
    constexpr int fewestLevels = 6;
    const int builtFor = postStation::maxLevelIn(game().playerInCity);
    const auto price = static_cast<float>(returnZaijuPrice(heavyCart, builtFor));
    const RecordList& slots = game().ZaijuData;
    if (calOwnZaijuNum() < calZaijuMax()) {
        if ((calOwnZaijuNum() == 0 || builtFor >= fewestLevels) && canSpare(price))
            buyCart();
    } else if (builtFor >= fewestLevels) {
        // The cart built for the fewest levels makes way for one built here for more, at a fifth of its worth, once the
        // purse pays for the difference four times over: a new cart carries less until it is raised, and repairs cost
        // by the levels that a cart is built for.
        constexpr float purseForANewCart = 4;
        const auto weakest = std::ranges::min_element(
            slots, {}, [](const Record& cart) { return cart.get(vehicle::exist) ? cart.get(vehicle::LvMax) : 0; });
        const float cost = price - static_cast<float>(YizhanSubWindowClass::ReturnZaijuRestValue(*weakest));
        if ((*weakest).get(vehicle::LvMax) < builtFor && game().money > purseForANewCart * cost) {
            trader.sellCart(static_cast<int>(weakest - slots.begin()));
            buyCart();
        }
    }
    // A guard against robbers; then, for a purse that pays their wages, an accountant who adds to every sale and a cook
    // who keeps the caravan from tiring.
    constexpr float purseForHelpers = 100'000;
    for (const std::string_view post : {"Huwei", "Kuaiji", "Chushi"}) {
        const auto holds = [post](const Record& someone) { return someone.get(person::state) == post; };
        if (game().title >= 1 && (post == "Huwei" || canSpare(purseForHelpers)) &&
            std::ranges::none_of(game().staffData, holds) && hireIfNeeded()) {
            trader.useMenu({"teamButton", std::string(post) + "/ButtonCover"});
            pickSomeoneFree();
            trader.closeWindows();
        }
    }
    // Hiring the guard may have taken the caravan home.
    const int mostHere = postStation::maxLevelIn(game().playerInCity);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const Record& cart = slots[slot];
        const int level = cart.get(vehicle::Lv);
        if (cart.get(vehicle::exist) && level < cart.get(vehicle::LvMax) && mostHere >= cart.get(vehicle::LvMax) &&
            canSpare(static_cast<float>(
                ZaijuUpgradeWindowClass::ZaijuUpgradeCost(level, level + 1, cart.get(vehicle::type)))))
            trader.upgradeCart(static_cast<int>(slot));
    }
}

void Autopilot::buyCart() {
    const int owned = ZaijuWindowClass::calOwnZaijuNum();
    trader.buyCart(std::string(heavyCart));
    if (ZaijuWindowClass::calOwnZaijuNum() == owned)
        throw play::Failure("No cart was bought: {}", fmt::join(trader.messagesRead(), " / "));
}

void Autopilot::keepHouse() {
    if (game().title < 0 || !canSpare(100'000))
        return;
    if (game().homeLv == 0 ||
        (!hasRoomAtHome() && game().homeLv < homeDataClass::homeLvMax &&
         canSpare(static_cast<float>(homeDataClass::nextStep().money) * 4) && materialsOnOffer())) {
        trader.raiseMansion();
        return;
    }
    if (!isMarried()) {
        trader.court();
    } else if (mayTryForAChild()) {
        trader.travelTo(game().playerBase);
        try {
            trader.useCity({"homeButton", "bedroomButton", "sexButton"});
        } catch (const play::Failure&) {
            // An event at the gate, such as robbers, can close the mansion's windows; the next round tries again.
            trader.closeWindows();
            return;
        }
        player.waitUntil([this] { return trader.settle(), !player.isShown("sexWindow"); }, "the morning");
    }
}

void Autopilot::runFirm() {
    if (game().firm.empty()) {
        if (game().title >= 1 && game().money > foundingCapital)
            foundFirm();
        return;
    }
    fillOffices();
    seekAblerOfficers();
    openBranchHere();
    manageBranches();
    if (const std::string place = nextBranch(); !place.empty()) {
        trader.travelTo(place);
        openBranchHere();
        startControlHere();
    }
    aidBranches();
    research();
    reportFirmYear();
}

void Autopilot::aidBranches() {
    using namespace ShanghaoYuanzhuWindowClass;
    constexpr float monthsOfAidInHand = 6;
    const StringList aided = YuanzhuCityList();
    for (std::size_t slot = 0; slot < aided.size(); ++slot) {
        const std::string& place = aided[slot];
        if (place != "none" && GetCityData::HaveFirmByName(place) &&
            GetCityData::GongxianByName(place) < contributionWanted(GetCityData::findCityData(place)))
            continue;
        const std::string next = cityWantingAid(beyondAid);
        if (next.empty() ||
            !canSpare(static_cast<float>(RetuanTotalCostMonth() + YuanzhuCostMonth(next)) * monthsOfAidInHand))
            return;
        try {
            trader.useMenu({"shanghaoButton", "aidButton", fmt::format("YuanzhuLine[{}]/Caozuo/blueButton", slot)});
        } catch (const play::Failure&) {
            // A message on the road took a button away; the next round tries again.
            trader.closeWindows();
            return;
        }
        player.seconds(0.3f); // The map takes a moment before it takes a tap.
        try {
            player.tap("copyFatherNode/" + next);
        } catch (const play::Failure&) {
            // Some cities at the edge of the map cannot be brought into view while the map picks a city.
            beyondAid.push_back(next);
        }
        trader.closeWindows();
    }
}

void Autopilot::reportFirmYear() {
    const int year = game().date / daysPerYear;
    if (!verbose || year == reportedFirmYear)
        return;
    reportedFirmYear = year;
    std::vector<int> contributions;
    for (const std::string& place : GeneraRenwuClass2_0::allCityList)
        if (GetCityData::HaveFirmByName(place))
            contributions.push_back(GetCityData::GongxianByName(place));
    std::ranges::sort(contributions);
    std::vector<std::string> books;
    for (const moneyClass::Account& account : moneyClass::accounts)
        books.push_back(toolClass::returnShortMoney(game().*account.lastYear));
    fmt::print("  Last year's books (sales, tasks, commission, awards, work, other; purchases, vehicles, wages, aid, "
               "firm, other): {}; {} price wars so far\n",
               fmt::join(books, " "), priceWars);
    const StringIntMap ranking = shanghaoRankWindowClass::returnFirmRankDic();
    std::vector<std::string> leaders;
    for (const auto& [firm, control] : ranking)
        leaders.push_back(fmt::format("{} {}", firm, toolClass::returnShortMoney(control)));
    leaders.resize(std::min<std::size_t>(leaders.size(), 3));
    fmt::print("  Firm: the scholar gives {:.1f} a month and the counselor wins {:.0f}% of price wars; {} research "
               "points wait; the branches' contribution: {}; place {} (ahead: {})\n",
               GetFirmData::YanxueSpeed(), firmTool::JiagezhanRate(), game().YanxueDian, fmt::join(contributions, " "),
               shanghaoRankWindowClass::returnPlayerFirmRank(), fmt::join(leaders, ", "));
    std::fflush(stdout);
}

void Autopilot::foundFirm() {
    trader.travelTo(game().playerBase);
    trader.useCity({"firmButton"});
    player.fillIn("InputField", createFirmWindowClass::suggestFirmName());
    trader.click({"createButton"});
    if (game().firm.empty())
        throw play::Failure("The firm was not founded: {}", fmt::join(trader.messagesRead(), " / "));
    trader.closeWindows();
}

void Autopilot::fillOffices() {
    for (const choosePeopleTypeEnum office : firmOffices) {
        if (GetFirmData::GaoguanID(office) != 0)
            continue;
        if (!hireIfNeeded())
            return;
        appoint(office, ablestFree(office));
    }
}

void Autopilot::restAfterTheRoad() {
    // A caravan that is worn out stays where it is, and the way to a larger town can be long.
    constexpr float tired = 40;
    if (game().PilaoValueFloat <= tired)
        return;
    trader.useCity({"KezhanButton", "SleepButton", "Quanhuifu"});
    player.waitUntil([this] { return trader.settle(), !isWindowOpen("KezhanSleepingWindow"); }, "the morning", 120);
}

void Autopilot::appoint(choosePeopleTypeEnum office, const Record& someone) {
    trader.useMenu({"shanghaoButton", std::string(enumName(office)) + "/ButtonCover"});
    player.click(player.row(pickerList, GetPeopleData::Name(someone)));
    trader.click({"chooseButton"});
    if (player.isShown("comfirmWindow/OKButton"))
        trader.click({"comfirmWindow/OKButton"}); // The one who held the office is free again.
    if (GetFirmData::GaoguanID(office) != someone.get(person::ID))
        throw play::Failure("{} was not made {}: {}", GetPeopleData::Name(someone), enumName(office),
                            fmt::join(trader.messagesRead(), " / "));
    trader.closeWindows();
}

void Autopilot::seekAblerOfficers() {
    using enum choosePeopleTypeEnum;
    if (game().date < nextSearch)
        return;
    const float scholar = GetFirmData::YanxueSpeed();
    for (int level = staticData::LevelTable<int>::topLevel; level > 0; --level) {
        const auto fee = static_cast<float>(staticData::recruitCostLv[level]);
        if (fee > game().money * scholarSearchShare || !canSpare(fee))
            continue;
        // A counselor who has aged or fallen ill loses the wars that the last titles rest on.
        constexpr float counselorToKeep = 90;
        if (typicalScholarAt(level) < scholar + betterScholar &&
            (!forTheShare() || firmTool::JiagezhanRate() >= counselorToKeep))
            return; // The best inn that the cash allows has nobody better to offer.
        const std::string inn = nearestInnOfLevel(level);
        if (inn.empty())
            continue;
        nextSearch = game().date + daysBetweenSearches;
        trader.travelTo(inn);
        if (!canSpare(fee))
            return;
        trader.useCity({"KezhanButton", "ZhaomuButton", "ZhaomuButton"});
        if (!player.isShown("recrutingWindow")) { // A message took the click; the next search tries again.
            trader.closeWindows();
            return;
        }
        player.waitUntil([this] { return trader.settle(), player.isShown("choosePeopleWindow"); }, "the recruits");
        std::vector<std::pair<choosePeopleTypeEnum, Record>> taken;
        for (const auto& [office, margin] :
             {std::pair{Xueshi, betterScholar}, std::pair{Moushi, betterCounselor}, std::pair{Shizhe, betterEnvoy}}) {
            const RecordList& offered = session().people.staffList;
            const auto ablest =
                std::ranges::max_element(offered, {}, [&](const Record& someone) { return skillFor(office, someone); });
            if (ablest == offered.end() ||
                skillFor(office, *ablest) < skillFor(office, GetFirmData::officer(office)) + margin)
                continue;
            const Record recruit = *ablest;
            player.click(player.row(pickerList, GetPeopleData::Name(recruit)));
            trader.click({"chooseButton"});
            taken.emplace_back(office, recruit);
        }
        trader.closeWindows();
        for (const auto& [office, recruit] : taken)
            appoint(office, recruit);
        restAfterTheRoad();
        return;
    }
}

bool Autopilot::hireIfNeeded() {
    if (freeStaff() > 0)
        return true;
    if (!canSpare(recruitingFee))
        return false;
    trader.travelTo(game().playerBase); // The road may cost something.
    if (!canSpare(recruitingFee))
        return false;
    trader.hire();
    return freeStaff() > 0;
}

void Autopilot::pickSomeoneFree() {
    // The list also offers those who hold a post, who would leave it.
    const Record candidate =
        *std::ranges::find(game().staffData, "free", [](const Record& someone) { return someone.get(person::state); });
    player.click(player.row(pickerList, GetPeopleData::Name(candidate)));
    trader.click({"chooseButton"});
}

void Autopilot::openBranchHere() {
    const std::string& here = game().playerInCity;
    if (GetCityData::HaveFirmByName(here) || !firmTool::branchRefusal(here).empty() ||
        !canSpare(static_cast<float>(createFirmWindowClass::RankToFirmCost(GetCityData::RankByName(here)))))
        return;
    trader.useCity({"firmButton", "createButton"});
    trader.closeWindows();
    showBranchList();
    trader.click({"managersButton", "autoButton"});
    trader.closeWindows();
}

void Autopilot::showBranchList() {
    trader.useMenu({"shanghaoButton", "branchesButton"});
    if (player.isShown("emptyWindow/ListButton"))
        trader.click({"emptyWindow/ListButton"});
}

bool Autopilot::openBranch(const std::string& cityName) {
    if (cityName == game().playerInCity) {
        trader.useCity({"firmButton"});
        return true;
    }
    // The list, rather than the map, where some cities lie out of view. A message may come up over a button on the
    // way and take it away, or over the list and close it.
    const std::string list = "ShanghaoListWindow//Scroll View/Viewport/Content";
    for (int attempt = 0; attempt < 3 && !player.isShown(list); ++attempt) {
        try {
            showBranchList();
        } catch (const play::Failure&) {
        }
        trader.settle();
    }
    try {
        if (player.isShown(list)) {
            player.click(player.row(list, trans(cityName))["to/Button"]);
            return true;
        }
    } catch (const play::Failure&) {
    }
    trader.closeWindows();
    return false;
}

void Autopilot::clickThrough(const std::function<void()>& clicks) {
    try {
        clicks();
    } catch (const play::Failure&) {
        // The firm's messages come up as the clock runs, and one may take a button away; next month tries again.
    }
    trader.closeWindows();
}

void Autopilot::startControlHere() {
    manageBranch(game().playerInCity);
}

void Autopilot::manageBranch(const std::string& cityName) {
    if (!GetCityData::HaveFirmByName(cityName))
        return;
    const Record place = GetCityData::findCityData(cityName);
    const RecordList& firms = GetCityData::FirmsDataByData(place);
    const Record ours = GetFirmData::GetSelfFirmData(firms);
    const RecordList& goods = place.get(city::goods);
    const float power = firmTool::CityZhangkongli(cityName);
    float toStart = 0;
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < goods.size(); ++row) {
        const std::string& good = goods[row].get(cityGood::goodName);
        const auto free = static_cast<float>(firmTool::freeVolume(firms, good));
        const auto cost = static_cast<float>(firmTool::controlStartCost(good));
        if (GetFirmData::hasStarted(ours, good)) {
            // Control that has filled its market keeps earning its commission once released, without the upkeep.
            if (free < power)
                rows.push_back(row);
        } else if (GetCityData::GongxianByData(place) >= staticData::goodsNeedGongXianOrZero(good) &&
                   free >= static_cast<float>(firmTool::marketVolume(good) / freeShareToStart) &&
                   canSpare(toStart + cost)) {
            toStart += cost;
            rows.push_back(row);
        }
    }
    if (rows.empty() || !openBranch(cityName))
        return;
    clickThrough([&] {
        for (const std::size_t row : rows)
            trader.click({fmt::format("Content/ZhangkongLine[{}]/Button/Zhangkong", row), "OKButton"});
    });
}

void Autopilot::manageBranches() {
    const int month = game().date / daysPerMonth;
    if (month == managedMonth)
        return;
    managedMonth = month;
    for (const std::string& place : GeneraRenwuClass2_0::allCityList)
        manageBranch(place);
    contestMarkets();
}

void Autopilot::contestMarkets() {
    if (GetFirmData::GaoguanID(choosePeopleTypeEnum::Moushi) == 0 || FirmCelueWindowClass::isStrategyRunning())
        return;
    // The last titles want a share of the whole country, and then first place, so while the next one lacks them the
    // single strategy at a time must take as much as it can from the rivals, most of all from the largest; otherwise
    // the cash is what is short, for the assets that the titles want as well.
    const bool forShare = shareWanted();
    const std::string leader = forShare ? leadingRival() : "";
    const auto better = [forShare](const PriceWar& war, const PriceWar& than) {
        return forShare ? war.taken > than.taken : war.taken / war.cost > than.taken / than.cost;
    };
    std::optional<PriceWar> best;
    std::string where;
    for (const std::string& place : GeneraRenwuClass2_0::allCityList) {
        if (!GetCityData::HaveFirmByName(place))
            continue;
        for (const std::optional<PriceWar>& war :
             {bestPriceWar(place, leader), forShare ? allGoodsPriceWar(place, leader) : std::nullopt})
            if (war && (!best || better(*war, *best))) {
                best = war;
                where = place;
            }
    }
    if (!best || !openBranch(where))
        return;
    clickThrough([&] {
        if (best->allGoods) {
            for (const std::size_t row : best->toStart)
                trader.click({fmt::format("Content/ZhangkongLine[{}]/Button/Zhangkong", row), "OKButton"});
            trader.click({"AllCelue", "JiageZhan/Button"});
            return;
        }
        const std::string line = fmt::format("Content/ZhangkongLine[{}]/Button/", best->row);
        if (!best->started)
            trader.click({line + "Zhangkong", "OKButton"});
        trader.click({line + "Celue", "JiageZhan/Button"});
    });
    if (FirmCelueWindowClass::isStrategyRunning())
        ++priceWars;
}

void Autopilot::research() {
    using namespace ShanghaoKejiWindowClass;
    if (IsUpgrading() || game().YanxueDian < 1)
        return;
    const std::vector<ShanghaoKejiEnum> wanted = researchWanted();
    const auto tech = std::ranges::find_if(
        wanted, [](ShanghaoKejiEnum next) { return canSpare(static_cast<float>(nextLevelCost(next))); });
    if (tech == wanted.end())
        return;
    const std::string tile = "Left/" + std::string(enumName(*tech));
    trader.useMenu({"shanghaoButton", "researchButton", tile});
    try {
        if (!player.isShown("Right/Button"))
            trader.click({tile}); // The window remembers its choice, and a second click takes it back.
        trader.click({"Right/Button"});
    } catch (const play::Failure&) {
        // A message on the road took the window away; the next round tries again.
        if (isWindowOpen(windowName::ShanghaoKejiWindow))
            throw;
    }
    trader.closeWindows();
}

void Autopilot::reportYear() {
    const int year = game().date / daysPerYear;
    if (year == reportedYear)
        return;
    reportedYear = year;
    // Reading what a market pays records the good there, as the game's own windows do, and so changes what chance later
    // brings. Quiet runs look it up too, so that a run plays out the same whether it reports or not.
    const std::string inReach = Trader::largestSaleInReach();
    if (!verbose)
        return;
    std::vector<std::string> research;
    for (const auto& [tech, level] : game().FirmTech)
        if (level > 0)
            research.push_back(fmt::format("{} {}", tech, level));
    fmt::print(
        "Year {}: {} in cash, {} carts carrying {}, best sale {} (in reach: {}), {} branches, {} of {} in control ({}% "
        "of the country), research: {}; missing: {}\n",
        year, toolClass::returnShortMoney(static_cast<std::int64_t>(game().money)), ZaijuWindowClass::calOwnZaijuNum(),
        ZaijuWindowClass::calLoadMax(), toolClass::returnShortMoney(static_cast<std::int64_t>(game().MaxOnceSell)),
        inReach, dataToolClass::calCreateFirmNum(),
        toolClass::returnShortMoney(shanghaoRankWindowClass::PlayerTotalZhangkong()),
        toolClass::returnShortMoney(static_cast<std::int64_t>(firmTool::controlQuota())),
        firmTool::ZhangkongQuanguoLv(), fmt::join(research, ", "), shortfall());
    std::fflush(stdout);
}

std::string Autopilot::shortfall() const {
    std::string missing;
    for (const titleWindowClass::Requirement& need : titleWindowClass::requirements())
        if (!need.met())
            missing += (missing.empty() ? "" : "; ") + need.text();
    return missing;
}
