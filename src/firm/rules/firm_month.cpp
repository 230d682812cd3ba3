/*
 * Plays the month for the firms in the cities. FirmsDataUpdate opens a contest per city, and the
 * firms take turns in their stored order, each drawing on the free volume the earlier ones left.
 * The player's turn is also bound by a quota over all cities, and a rival's turn is skipped while
 * it is barred. The money is settled last, so commission and upkeep already reflect the control
 * gained and the goods started in this update.
 */
#include "firm/rules/firm_month.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/rival.h"
#include "core/state/session.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/rates.h"
#include "firm/rules/shares.h"

namespace firmTool {
namespace {

/// One city's market while its firms take their turns.
struct Contest {
    Record place;
    std::string cityName;
    StringIntMap RestValue; ///< The volume still free, by good, in the order of the market.
    bool headManager;       ///< Whether the firm has a grand manager to start control.
};

// Takes the free volume once, before the first turn; from then on UpdateZhangkongData keeps it
// current.
Contest openContest(const Record& place, bool headManager) {
    Contest contest{place, GetCityData::CityName(place), {}, headManager};
    for (const Record& good : GetCityData::GoodsDataByData(place)) {
        const std::string& name = good.get(cityGood::goodName);
        contest.RestValue[name] = freeVolume(GetCityData::FirmsDataByData(place), name);
    }
    return contest;
}

// Starts a good for the player if there is a grand manager, enough contribution in this city and
// enough cash. The start is paid at once, so the next good is tested against what is left.
bool headManagerStarts(const Contest& contest, const Record& entry, const std::string& good) {
    if (!contest.headManager ||
        GetCityData::GongxianByData(contest.place) < staticData::goodsNeedGongXianOrZero(good) ||
        game().money < static_cast<float>(controlStartCost(good)))
        return false;
    startControl(entry, good);
    notices::sideMessage(trans("大掌柜启动了商品{GoodName}在{CityName}的掌控",
                               {{"GoodName", colored(trans(good), textColor::sideMessageEmphasis)},
                                {"CityName", colored(trans(contest.cityName), textColor::sideMessageEmphasis)}}));
    return true;
}

bool rivalStarts(const Record& entry, const std::string& good) {
    // A rival is measured by its overall contribution, not by one per city.
    const Record& firm = game().EnemyData.at(GetFirmData::FirmName(entry));
    if (firm.get(rival::TotalGongxian) < staticData::goodsNeedGongXianOrZero(good))
        return false;
    // Written to the list directly because startControl would charge the player's money.
    GetFirmData::StartZhangkong(entry).push_back(good);
    return true;
}

/// One firm's turn: it starts what it can, and gains up to `power` of each started good. Returns the whole gain.
int UpdateZhangkongData(Contest& contest, const Record& entry, float power) {
    const bool isPlayer = GetFirmData::isPlayers(entry);
    int gained = 0;
    for (auto& [good, free] : contest.RestValue) {
        const bool started = GetFirmData::hasStarted(entry, good) ||
                             (isPlayer ? headManagerStarts(contest, entry, good) : rivalStarts(entry, good));
        // Goods without free volume must be skipped before the minimum is taken, or one full
        // market would bring the power to 0 for all goods after it.
        if (!started || free < 1)
            continue;
        // A good that is nearly taken also holds back the goods after it.
        power = std::min(power, static_cast<float>(free));
        const int gain = toInt(power);
        GetFirmData::ZhangkongData(entry)[good] += gain;
        // Writes through to the contest, so the firms that follow find less.
        free -= gain;
        gained += gain;
    }
    return gained;
}

/// The quota limits each good by itself, so one city may overshoot it. Returns the gain.
int takePlayersTurn(Contest& contest, const Record& entry, std::int64_t heldEverywhere) {
    if (!GetCityData::HaveFirmByName(contest.cityName))
        return 0;
    // With a quota of 1000 and 950 held, 50 remains. That caps the gain of each good, so three
    // goods could still add 150 in this city.
    const float RestEdu = controlQuota() - static_cast<float>(heldEverywhere);
    if (RestEdu <= 0) {
        notices::sideMessage(trans("掌控额度达到上限，请尽快提升研学等级"));
        return 0;
    }
    return UpdateZhangkongData(contest, entry, std::min(CityZhangkongli(contest.cityName), RestEdu));
}

void takeRivalsTurn(Contest& contest, const Record& entry) {
    const std::string& firm = GetFirmData::FirmName(entry);
    // A rival that was never barred gets an empty map here, which counts as no bar.
    const StringIntMap& barredUntil = game().EnemyZhangkongForbid[firm];
    // The stored date itself is still barred; the rival gains again once the current date is past
    // it.
    if (!barredUntil.contains(contest.cityName) || barredUntil.at(contest.cityName) < game().date)
        UpdateZhangkongData(contest, entry, ReturnEnemyZhangkongli(firm));
}

Record playersEntry(const Record& place) {
    return GetFirmData::GetSelfFirmData(GetCityData::FirmsDataByData(place));
}

int commissionIn(const Record& place) {
    const Record entry = playersEntry(place);
    if (entry.empty())
        return 0;
    const auto held = static_cast<float>(GetFirmData::totalControl(entry));
    // The rate is a percentage: 2 percent on a control of 5000 gives 100.
    return toInt(CityYongjinLv(place.get(city::cityName)) * held / 100);
}

// Depends on which goods are started, not on how much of them is held.
int upkeepIn(const Record& place, float percentCut) {
    const Record entry = playersEntry(place);
    int upkeep = 0;
    for (const std::string& good : entry.get(cityFirm::StartZhangkong))
        upkeep += std::max(0, toInt((100 - percentCut) / 100 * static_cast<float>(staticData::goodsBaseValue(good))));
    return upkeep;
}

} // namespace

void FirmsDataUpdate() {
    // A running total over all cities: each gain is added before the next city's turn, so the
    // quota left shrinks along the way.
    std::int64_t held = shanghaoRankWindowClass::PlayerTotalZhangkong();
    const bool headManager = GetFirmData::GaoguanID(choosePeopleTypeEnum::DaZhanggui) != 0;
    for (const Record& place : game().cityData) {
        if (GetCityData::IsChangAn(place))
            continue;
        Contest contest = openContest(place, headManager);
        // The stored order matters, as earlier entries get the first claim on scarce volume.
        for (const Record& entry : GetCityData::FirmsDataByData(place)) {
            if (GetFirmData::isPlayers(entry))
                held += takePlayersTurn(contest, entry, held);
            else
                takeRivalsTurn(contest, entry);
        }
    }
    session().events.emplace_back(event::BranchesChanged{});
    // Must follow the turns, since it works from the control and the started goods as they now
    // stand.
    FirmBalanceMonthly();
}

void FirmBalanceMonthly() {
    // Income is booked before upkeep, and a sum of 0 is not booked at all. The upkeep is taken in
    // full whatever the balance.
    if (const std::int64_t income = TotalCityIncome(); income > 0)
        toolClass::addMoney(income, moneyType::ShanghaoYongJin);
    if (const std::int64_t cost = TotalCityCost(); cost > 0)
        toolClass::addMoney(-cost, moneyType::ShanghaoWeihu);
}

// Uses the same calculation as TotalCityIncome, so the figures for single cities add up to the
// monthly total.
int MonthIncome(std::string_view CityName) {
    return commissionIn(GetCityData::findCityData(CityName));
}

std::int64_t TotalCityIncome() {
    std::int64_t total = 0;
    for (const Record& place : game().cityData)
        total += commissionIn(place);
    return total;
}

int MonthCost(std::string_view CityName) {
    return upkeepIn(GetCityData::findCityData(CityName), DazhangguiEffect());
}

std::int64_t TotalCityCost() {
    // Read once for the whole sum, so that one cut applies to all cities.
    const float percentCut = DazhangguiEffect();
    std::int64_t total = 0;
    for (const Record& place : game().cityData)
        total += upkeepIn(place, percentCut);
    return total;
}

} // namespace firmTool
