/*
 * Checks, prices and books purchases and sales in a city's market. The check functions change
 * nothing and return either a quote or a reason to refuse. The finishing functions run the same
 * check again, because money, stock or cargo may have changed since a window showed its figures,
 * and take the amounts from that fresh quote. Only then do they move money, goods and market
 * stock, and queue events for the sound and the tutorial.
 */
#include "market/rules/deals.h"

#include "core/rules/city_data.h"
#include "core/rules/festival_goods.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "market/rules/selling_price.h"

namespace {

/// The coins' sound, which the presenter plays at the end of the frame.
void ringCoins() {
    session().events.emplace_back(event::MoneyChangedHands{});
}

// `amount` is the sum that changed hands, and `gain` is the part of it credited to the accountant.
void creditAccountant(std::string_view message, int amount, int gain) {
    using toolClass::returnShortMoney;
    notices::sideMessage(trans(
        message,
        {{"Value", returnShortMoney(amount)}, {"PeopleName", trans("会计")}, {"Value2", returnShortMoney(gain)}}));
}

void noteBestSale(float takings) {
    // Equalling the record is not news. The comparison uses the unrounded takings.
    if (takings <= game().MaxOnceSell)
        return;
    game().MaxOnceSell = takings;
    notices::sideMessage(trans("单次最高售卖的记录刷新了！") + toolClass::returnShortMoney(toInt(takings)) +
                         LanguageData::blankTrans() + trans("文"));
}

} // namespace

int wholeCoins(float amount) {
    return toInt(MathClass::FloatPointNums(amount, 0));
}

namespace shichangBuyWindowClass {

bool isUnlocked(const Record& market, const Record& offer) {
    // Reaching the threshold exactly is enough.
    return GetCityData::GongxianByData(market) >= staticData::goodsNeedGongXianOrZero(offer.get(cityGood::goodName));
}

int buyingPrice(const Record& offer) {
    return JieRiClass::returnHolidayPrice(offer.get(cityGood::value), offer.get(cityGood::goodName));
}

int mostThatFit(const Record& offer) {
    const int weight = staticData::goodsBaseWeight(offer.get(cityGood::goodName));
    // Whole units only: with a stock of 50, 25 of load left and a weight of 10, two fit.
    return std::min(offer.get(cityGood::inventory), goodMenuWindowClass::CalRestLoad() / weight);
}

int mostAffordable(const Record& offer) {
    // The price includes the festival's effect, so the limit agrees with what a unit is sold for.
    // Cash of 95 at a price of 10 pays for 9.
    const int price = buyingPrice(offer);
    // Purchases from a glutted market can bring a price down to nothing.
    return price > 0 ? std::min(mostThatFit(offer), toInt(game().money) / price) : mostThatFit(offer);
}

namespace {

float discounted(int listed, float percent) {
    return static_cast<float>(listed) * ((100 - percent) / 100);
}

} // namespace

// Quotes and charges both come through here, so they cannot round differently. 200 listed at 6
// percent off comes to 188.
int paidFor(int listed, float percent) {
    return wholeCoins(discounted(listed, percent));
}

// Browsing is tested first, so it is the reason given even when the caravan is also elsewhere. An
// empty result means that the market is open.
std::optional<Refusal> refusalFromAfar(std::string_view cityName) {
    if (session().map.IsCheckCityInfo)
        return Refusal{"当前仅为城市浏览模式"};
    if (game().playerInCity != cityName)
        return Refusal{"不在当前城市*n请移动到当前城市"};
    return std::nullopt;
}

Checked<BuyQuote> checkBuy(std::string_view cityName, const Deal& purchase) {
    if (const std::optional<Refusal> afar = refusalFromAfar(cityName))
        return *afar;
    // A count of 0 is tested as one unit, so a full caravan or an empty stock is named as the
    // reason. If one unit would fit and is in stock, a count of 0 falls through to the refusal for
    // money.
    if (goodMenuWindowClass::CalRestLoad() < std::max(purchase.count, 1) * unitWeight(purchase.good))
        return Refusal{"载货量不足"};
    const Record offer =
        findRecord(dataToolClass::findCityData(cityName).get(city::goods), cityGood::goodName, purchase.good);
    if (offer.get(cityGood::inventory) < std::max(purchase.count, 1))
        return Refusal{"库存不足"};
    // The cash must cover the listed price, not the discounted one: 95 in hand does not buy goods
    // listed at 100, even at 10 percent off.
    if (purchase.count < 1 || game().money < static_cast<float>(purchase.total()))
        return Refusal{"银两不足"};
    return BuyQuote{purchase, paidFor(purchase.total(), purchase.priceOff)};
}

void FinishBuyFunc(std::string_view cityName, const Deal& purchase) {
    // Nothing to complete: no window offers it, and it is not an error to tell of.
    if (purchase.count < 1)
        return;
    const Checked<BuyQuote> quote = checkBuy(cityName, purchase);
    if (!quote)
        return notices::refuse(quote.refusal());
    // Rounding can undo a small discount: 3 listed at 5 percent off is 2.85, which is paid as 3.
    // The message then tells of 0 saved.
    const int paid = quote->paid;
    // Any discount is told, also one that the rounding takes back.
    if (discounted(purchase.total(), purchase.priceOff) != static_cast<float>(purchase.total()))
        creditAccountant("购买实际支付{Value}文（{PeopleName}砍价了{Value2}文）", paid, purchase.total() - paid);
    toolClass::addMoney(-paid, moneyType::buyGood);
    ringCoins();

    GetCityData::TotalBuyNumByData(dataToolClass::findCityData(cityName), purchase.count);
    dataToolClass::ChangeCityGoodData(Trade::Buy, purchase.good, purchase.count, cityName);
    // The cargo's unit cost is what was really paid, in whole coins: 100 for 3 units is entered as
    // 33 each. The check has already ensured a count of at least 1.
    dataToolClass::changePlayerGoodsData(purchase.good, purchase.count, paid / purchase.count);
    ringCoins();

    // Adds each good once, however often it is bought.
    if (!listToolClass::listContainString(game().unlockGoodsList, purchase.good))
        game().unlockGoodsList.push_back(purchase.good);
    session().events.emplace_back(event::TutorialStepTaken{TutorialRecordEnum::BuyGood});
}

} // namespace shichangBuyWindowClass

namespace shichangSellWindowClass {

Checked<SellQuote> checkSell(const Deal& sale) {
    if (session().map.IsCheckCityInfo)
        return Refusal{"当前仅为城市浏览模式"};
    // A count below 1 and a count above what the cargo holds give the same refusal.
    if (sale.count < 1 || dataToolClass::findSomeGoodNum(sale.good) < sale.count)
        return Refusal{"库存不足"};
    // Kept unrounded beside the rounded income, so that even a bonus too small to add a coin is
    // noticed when the sale is booked.
    const float takings = (sale.priceOff + 100) / 100 * static_cast<float>(sale.total());
    return SellQuote{sale, takings, wholeCoins(takings)};
}

// `unitCost` does not affect the income. It values the goods that leave `goodAsset` and the cargo.
void FinishSellFunc(std::string_view cityName, const Deal& sale, int unitCost) {
    const Checked<SellQuote> quote = checkSell(sale);
    if (!quote)
        return notices::refuse(quote.refusal());
    const auto listed = static_cast<float>(sale.total());
    const float takings = quote->takings;
    const int income = quote->income;
    // The gain is measured against the listed total: 200 listed at 6 percent brings 212, of which
    // 12 is credited.
    if (takings != listed)
        creditAccountant("出售实际收益{Value}文（{PeopleName}增益了{Value2}文）", income, income - sale.total());

    // Before the money comes in, or the ledger would count the goods and their takings together.
    game().goodAsset -= saturatingMultiply(sale.count, unitCost);
    toolClass::addMoney(income, moneyType::sellGood);
    ringCoins();
    noteBestSale(takings);
    // The city's sales history grows by the rounded income, the same figure that was added to the
    // money.
    dataToolClass::findCityData(cityName).add(city::historySell, income);

    // Negative, because the units leave the cargo; the city's market receives the same count
    // below.
    dataToolClass::changePlayerGoodsData(sale.good, -sale.count, unitCost);
    strikeOffTreasures(sale.good, sale.count);
    dataToolClass::ChangeCityGoodData(Trade::Sell, sale.good, sale.count, cityName);
    session().events.emplace_back(event::TutorialStepTaken{TutorialRecordEnum::SellGood});
}

} // namespace shichangSellWindowClass
