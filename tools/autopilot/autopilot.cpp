#include "autopilot/autopilot.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/static_data.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/records/vehicle.h"
#include "family/rules/bedroom.h"
#include "family/rules/living_family.h"
#include "family/rules/mansion.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"
#include "firm/rules/rates.h"
#include "firm/rules/research.h"
#include "firm/rules/shares.h"
#include "firm/rules/techs.h"
#include "people/rules/titles.h"
#include "player/prepared_game.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"

#include <fmt/ranges.h>

namespace {

constexpr int daysPerYear = 366;
/// The kind of cart that carries the most, which the highest single sale needs.
constexpr std::string_view heavyCart = "Niu";
/// The firm is founded once the caravan has earned this much.
constexpr float foundingCapital = 250'000;
/// The offices that the firm fills, in the order of their use: the head manager starts control in every branch.
constexpr std::array firmOffices{choosePeopleTypeEnum::DaZhanggui, choosePeopleTypeEnum::Xueshi};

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

/// Whether nothing but the way home stands between the couple and a child.
bool mayTryForAChild() {
    const std::string obstacle = bedroomWindowClass::obstacleToConceiving();
    return obstacle.empty() || (obstacle == "您需要先回到宅邸" && game().playerInCity != game().playerBase);
}

/// What to research next: more quota once most is used, more branches once all are open, and otherwise more power.
ShanghaoKejiEnum nextResearch() {
    using enum ShanghaoKejiEnum;
    const auto held = static_cast<float>(shanghaoRankWindowClass::PlayerTotalZhangkong());
    if (held > firmTool::controlQuota() * 0.6f && ShanghaoKejiWindowClass::hasNextLevel(ZhangkongEDu))
        return ZhangkongEDu;
    if (dataToolClass::calCreateFirmNum() >= firmTool::MaxFirmsNum() &&
        ShanghaoKejiWindowClass::hasNextLevel(ShanghaoMax))
        return ShanghaoMax;
    for (const ShanghaoKejiEnum tech : {ZhangkongLi, YongjinLv, ZhangkongEDu, ShanghaoMax})
        if (ShanghaoKejiWindowClass::hasNextLevel(tech))
            return tech;
    return ZhangkongEDu;
}

} // namespace

Autopilot::Autopilot(Player& player, int yearsAllowed)
    : player(player), trader(player), lastDay(yearsAllowed * daysPerYear) {}

void Autopilot::play(const std::string& homeCity, int goal) {
    play::newGame(player, homeCity);
    trader.closeWindows();
    while (game().title < goal) {
        if (game().date > lastDay)
            throw play::Failure("Out of time at title {}; still missing: {}", game().title, shortfall());
        claimTitles();
        equipCaravan();
        keepHouse();
        runFirm();
        if (const std::string destination = trader.loadBestCargo(); destination != game().playerInCity) {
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
    const int builtFor = YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(GetCityData::RankByName(game().playerInCity));
    if (calOwnZaijuNum() < calZaijuMax() && canSpare(static_cast<float>(returnZaijuPrice(heavyCart, builtFor)))) {
        const int owned = calOwnZaijuNum();
        trader.buyCart(std::string(heavyCart));
        if (calOwnZaijuNum() == owned)
            throw play::Failure("No cart was bought: {}", fmt::join(trader.messagesRead(), " / "));
    }
    const RecordList carts = ownedVehicles();
    for (std::size_t slot = 0; slot < carts.size(); ++slot) {
        const Record& cart = carts[slot];
        const int level = cart.get(vehicle::Lv);
        if (level < cart.get(vehicle::LvMax) &&
            postStation::maxLevelIn(game().playerInCity) >= cart.get(vehicle::LvMax) &&
            canSpare(static_cast<float>(
                ZaijuUpgradeWindowClass::ZaijuUpgradeCost(level, level + 1, cart.get(vehicle::type)))))
            trader.upgradeCart(static_cast<int>(slot));
    }
}

void Autopilot::keepHouse() {
    if (game().title < 0 || !canSpare(100'000))
        return;
    if (game().homeLv == 0 || (!hasRoomAtHome() && game().homeLv < homeDataClass::homeLvMax &&
                               canSpare(static_cast<float>(homeDataClass::nextStep().money) * 4))) {
        trader.raiseMansion();
        return;
    }
    if (!isMarried()) {
        trader.court();
    } else if (mayTryForAChild()) {
        trader.travelTo(game().playerBase);
        trader.useCity({"homeButton", "bedroomButton", "sexButton"});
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
    openBranchHere();
    research();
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
        if (freeStaff() == 0)
            trader.hire();
        trader.useMenu({"shanghaoButton", std::string(enumName(office)) + "/ButtonCover"});
        trader.pickFirst();
        trader.closeWindows();
    }
}

void Autopilot::openBranchHere() {
    const std::string& here = game().playerInCity;
    if (GetCityData::HaveFirmByName(here) || !firmTool::branchRefusal(here).empty() ||
        !canSpare(static_cast<float>(createFirmWindowClass::RankToFirmCost(GetCityData::RankByName(here)))))
        return;
    trader.useCity({"firmButton", "createButton"});
    trader.closeWindows();
    trader.useMenu({"shanghaoButton", "branchesButton"});
    if (player.isShown("emptyWindow/ListButton"))
        trader.click({"emptyWindow/ListButton"});
    trader.click({"managersButton", "autoButton"});
    trader.closeWindows();
}

void Autopilot::research() {
    using namespace ShanghaoKejiWindowClass;
    const ShanghaoKejiEnum tech = nextResearch();
    if (IsUpgrading() || game().YanxueDian < 1 || !canSpare(static_cast<float>(nextLevelCost(tech))))
        return;
    const std::string tile = "Left/" + std::string(enumName(tech));
    trader.useMenu({"shanghaoButton", "researchButton", tile});
    if (!player.isShown("Right/Button"))
        trader.click({tile}); // The window remembers its choice, and a second click takes it back.
    trader.click({"Right/Button"});
    trader.closeWindows();
}

std::string Autopilot::shortfall() const {
    std::string missing;
    for (const titleWindowClass::Requirement& need : titleWindowClass::requirements())
        if (!need.met())
            missing += (missing.empty() ? "" : "; ") + need.text();
    return missing;
}
