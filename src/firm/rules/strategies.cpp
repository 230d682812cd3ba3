/*
 * Prices, checks and starts the player's campaigns for control. A `Campaign` goes through
 * `quoteCelue`, which works out cost and effect from the market as it stands; `checkCelue` turns
 * that into a quote or a refusal, and `doCelue` pays and adds the countdown. The countdown's type
 * alone records which strategy it is and whether it covers all goods, so `lastCampaign` can
 * rebuild the campaign from the session's last one for the repeat offer. A repeat runs through
 * `doCelue` again and is checked and priced afresh.
 */
#include "firm/rules/strategies.h"

#include "core/rules/city_data.h"
#include "core/rules/countdowns.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/countdown.h"
#include "core/state/session.h"
#include "engine/platform/log.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/rates.h"
#include "firm/rules/shares.h"
#include "firm/rules/techs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

// What is fixed for each strategy. The two countdown types must differ between all rows, as
// `lastCampaign` reads the strategy back from them.
struct Terms {
    std::string_view name;
    CountDayType oneGood;
    CountDayType allGoods;
    // The tech whose plain effect, without bonuses, gives `plainStake`.
    ShanghaoKejiEnum tech;
    int days;
    int costFactor; ///< Times a good's base value.
    // 0 for a strategy that bars nobody.
    int barredMonths;
};

/// In the order of `CelueType`.
constexpr std::array<Terms, 3> terms{{
    {"宣传", CountDayType::CelueXuanchuan, CountDayType::AllCelueXuanchuan, ShanghaoKejiEnum::Xuanchuan, 30, 10, 0},
    {"价格战", CountDayType::CelueJiagezhan, CountDayType::AllCelueJiagezhan, ShanghaoKejiEnum::Jiagezhan, 45, 30, 6},
    {"造谣", CountDayType::CelueZaoyao, CountDayType::AllCelueZaoyao, ShanghaoKejiEnum::Zaoyao, 60, 50, 12},
}};

// The enum's value is the index, so a new `CelueType` needs its row at the same position; `at`
// throws if there is none.
const Terms& termsOf(CelueType type) {
    return terms.at(static_cast<std::size_t>(type));
}

int publicityPerGood() {
    return toInt(FirmCelueWindowClass::controlAtStake(CelueType::Xuanchuan));
}

/// What a campaign's success would change, from `perGood` on each good.
int stakeOf(const Campaign& campaign, float perGood) {
    using namespace FirmCelueWindowClass;
    return campaign.type == CelueType::Xuanchuan ? publicityGain(campaign, toInt(perGood))
                                                 : rivalsLoss(campaign, toInt(perGood));
}

/// A firm's control of one good, read without giving the firm a figure for it.
int heldBy(const Record& entry, const std::string& good) {
    const StringIntMap& control = entry.get(cityFirm::Zhangkong);
    const auto held = control.find(good);
    return held == control.end() ? 0 : held->second;
}

/// What a failed rumour would take of the player's control, no more than it holds of each good.
int ownLoss(const Campaign& campaign, int perGood) {
    // Without a branch in the city the player has nothing to lose. Otherwise each good is capped
    // on its own: at 2500 per good, holdings of 1000 and 4000 lose 1000 + 2500 = 3500.
    const Record own = GetFirmData::GetSelfFirmData(GetCityData::FirmsDataByName(campaign.city));
    if (own.empty())
        return 0;
    int loss = 0;
    for (const std::string& good : FirmCelueWindowClass::goodsOf(campaign))
        loss += std::min(heldBy(own, good), perGood);
    return loss;
}

/// What a good adds to the cost: its base value, if the campaign can change anything of it.
int contestedValue(const Campaign& campaign, const std::string& good) {
    using namespace FirmCelueWindowClass;
    // The inner campaign names this one good and leaves `allGoods` false, so the gain is that of
    // the good alone. For the other strategies a good stops counting once the player's control
    // reaches its whole market.
    const bool contested = campaign.type == CelueType::Xuanchuan
                               ? publicityGain({campaign.type, campaign.city, good}, publicityPerGood()) > 0
                               : firmTool::GoodZhangkongInCity(campaign.city, good, firmTool::playerFirm) <
                                     static_cast<float>(firmTool::marketVolume(good));
    return contested ? staticData::goodsBaseValue(good) : 0;
}

Campaign lastCampaign() {
    const Record& due = session().clock.LastCelueData;
    const auto kind = enumFromName<CountDayType>(due.get(countdown::Type));
    Campaign campaign{.city = due.get(countdown::City), .good = due.get(countdown::GoodName)};
    // Each strategy is matched by either of its countdown types, and the second also sets
    // `allGoods`. A type that matches no row leaves the defaults: publicity on a single good.
    for (const CelueType type : enumValues<CelueType>) {
        if (kind == termsOf(type).oneGood || kind == termsOf(type).allGoods) {
            campaign.type = type;
            campaign.allGoods = kind == termsOf(type).allGoods;
        }
    }
    return campaign;
}

} // namespace

namespace FirmCelueWindowClass {

// A single good is returned as named, without a look at whether the city's market offers it.
StringList goodsOf(const Campaign& campaign) {
    if (!campaign.allGoods)
        return {campaign.good};
    StringList goods;
    for (const Record& offer : GetCityData::GoodsDataByData(dataToolClass::findCityData(campaign.city)))
        goods.push_back(GetGoodData::GoodName(offer));
    return goods;
}

// With base values of 20 and 30 and both goods contested, a price war costs (20 + 30) * 30 = 1500.
// Publicity where only the first has free market costs 20 * 10 = 200.
int CelueCost(const Campaign& campaign) {
    int value = 0;
    for (const std::string& good : goodsOf(campaign))
        value += contestedValue(campaign, good);
    return value * termsOf(campaign.type).costFactor;
}

int ReturnCelueDay(CelueType Type) {
    return termsOf(Type).days;
}

int barredMonths(CelueType Type) {
    return termsOf(Type).barredMonths;
}

// The outcome compares this with a draw from 1 to 100, so 100 cannot fail.
float successRate(CelueType Type) {
    if (Type == CelueType::Xuanchuan)
        return 100;
    return Type == CelueType::JiageZhan ? firmTool::JiagezhanRate() : firmTool::ZaoyaoRate();
}

float controlAtStake(CelueType Type) {
    if (Type == CelueType::Xuanchuan)
        return GetFirmTech::XuanchuanEffect();
    return static_cast<float>(Type == CelueType::JiageZhan ? GetFirmTech::JiagezhanEffect()
                                                           : GetFirmTech::ZaoyaoEffect());
}

float plainControlAtStake(CelueType Type) {
    return GetFirmTech::currentEffect(termsOf(Type).tech);
}

bool isStrategyRunning() {
    return std::ranges::any_of(game().CountDaysData, [](const Record& running) {
        // Matches by name: the types of all three strategies contain "Celue", for one good and for
        // all. Another countdown type with that text in its name would count as a strategy too.
        return running.get(countdown::Type).find("Celue") != std::string::npos;
    });
}

int publicityGain(const Campaign& campaign, int perGood) {
    const RecordList& firms = GetCityData::FirmsDataByName(campaign.city);
    int gain = 0;
    // Each good is capped separately, so room left on one cannot make up for another. At 2000 per
    // good, goods with 500 and 3000 free gain 500 + 2000 = 2500.
    for (const std::string& good : goodsOf(campaign))
        gain += std::min(firmTool::freeVolume(firms, good), perGood);
    return gain;
}

// The cap applies to each rival and good: at 5000, two rivals holding 3000 and 8000 of one good
// lose 3000 + 5000 = 8000. `heldBy` leaves their records as they are.
int rivalsLoss(const Campaign& campaign, int perGood) {
    int loss = 0;
    for (const Record& entry : GetCityData::FirmsDataByName(campaign.city)) {
        if (GetFirmData::isPlayers(entry))
            continue;
        for (const std::string& good : goodsOf(campaign))
            loss += std::min(heldBy(entry, good), perGood);
    }
    return loss;
}

bool addsNothing(const Campaign& campaign) {
    return campaign.type == CelueType::Xuanchuan && publicityGain(campaign, publicityPerGood()) == 0;
}

// Only a rumour has a `failLoss`, and it is worked out from the plain effect, without the bonuses
// that raise `stake`.
CelueQuote quoteCelue(const Campaign& campaign) {
    return {
        .campaign = campaign,
        .cost = CelueCost(campaign),
        .days = ReturnCelueDay(campaign.type),
        .rate = toInt(successRate(campaign.type)),
        .stake = stakeOf(campaign, controlAtStake(campaign.type)),
        .plainStake = stakeOf(campaign, plainControlAtStake(campaign.type)),
        .failLoss = campaign.type == CelueType::Zaoyao ? ownLoss(campaign, toInt(GetFirmTech::ZaoyaoFailEffect())) : 0,
    };
}

Checked<CelueQuote> checkCelue(const Campaign& campaign) {
    // Must come before the test of the cash: where nothing is free the cost is 0, which any cash
    // from 0 up would cover. `AddReplayLastCelueAlert` also counts on a refusal here whenever
    // `addsNothing` holds, since it reads the text without checking.
    if (addsNothing(campaign))
        return Refusal{"市场上已没有剩余的额度，宣传无法增加掌控"};
    CelueQuote quote = quoteCelue(campaign);
    // Cash equal to the cost is enough.
    if (game().money < static_cast<float>(quote.cost))
        return Refusal{"银两不足"};
    return quote;
}

Checked<CelueQuote> doCelue(const Campaign& campaign) {
    Checked<CelueQuote> quote = checkCelue(campaign);
    if (!quote)
        return quote;
    // Reached only after the check has passed, so a refusal leaves both money and countdowns
    // untouched. The same quote sets the price and the due date: 30 days from day 100 is day 130.
    toolClass::addMoney(-quote->cost, moneyType::CelueCost);
    const Terms& agreed = termsOf(campaign.type);
    CountDaysClass::AddNewCount(campaign.allGoods ? agreed.allGoods : agreed.oneGood, game().date + quote->days,
                                campaign.city, campaign.good);
    return quote;
}

} // namespace FirmCelueWindowClass

namespace alertWindowClass {

void AddReplayLastCelueAlert() {
    // Without a type there is no last strategy to rebuild, so nothing is offered.
    if (!session().clock.LastCelueData.has(countdown::Type))
        return;
    const Campaign last = lastCampaign();
    // Nothing is offered at a price that would buy nothing: the player is told why instead.
    if (FirmCelueWindowClass::addsNothing(last))
        return notices::queueAlert(FirmCelueWindowClass::checkCelue(last).refusal().text);
    engine::logInfo(fmt::format("EventData.Count {0} Type {1} IsAllCelue {2} City {3} GoodName {4}",
                                game().EventData.size(), enumName(last.type), last.allGoods, last.city, last.good));
    // The price is today's, not what was paid the last time.
    notices::queueQuestion(
        trans("是否重复执行上一次策略？策略内容：在{Cityname}执行关于{Goodname}的{Type},需要铜钱{Value}文",
              {{"Cityname", trans(last.city)},
               {"Goodname", last.allGoods ? trans("全部商品") : trans(last.good)},
               {"Type", trans(termsOf(last.type).name)},
               {"Value", toolClass::returnShortMoney(FirmCelueWindowClass::CelueCost(last))}}),
        "执行", "不执行");
}

// Reads the session's last strategy again, so that must still be the one the offer named. Cost and
// cash are checked anew at this moment.
Checked<CelueQuote> replayLastCelue() {
    return FirmCelueWindowClass::doCelue(lastCampaign());
}

} // namespace alertWindowClass
