#include "market/rules/deals.h"

#include "clock/rules/festivals.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/world_tables.h"
#include "core/services/side_messages.h"
#include "core/services/sound.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "market/rules/selling_price.h"
#include "tasks/rules/tutorial.h"

namespace {

void creditAccountant(std::string_view message, int amount, int gain) {
    using toolClass::returnShortMoney;
    sideWindowClass::addNewSideMessage(trans(
        message,
        {{"Value", returnShortMoney(amount)}, {"PeopleName", trans("会计")}, {"Value2", returnShortMoney(gain)}}));
}

void noteBestSale(float takings) {
    if (takings <= game().MaxOnceSell)
        return;
    game().MaxOnceSell = takings;
    sideWindowClass::addNewSideMessage(trans("单次最高售卖的记录刷新了！") +
                                       toolClass::returnShortMoney(toInt(takings)) + LanguageData::blankTrans() +
                                       trans("文"));
}

} // namespace

int wholeCoins(float amount) {
    return toInt(MathClass::FloatPointNums(amount, 0));
}

namespace shichangBuyWindowClass {

bool isUnlocked(const Record& market, const Record& offer) {
    return GetCityData::GongxianByData(market) >= staticData::goodsNeedGongXianOrZero(offer.get(cityGood::goodName));
}

int buyingPrice(const Record& offer) {
    return JieRiClass::returnHolidayPrice(offer.get(cityGood::value), offer.get(cityGood::goodName));
}

int mostThatFit(const Record& offer) {
    const int weight = staticData::goodsBaseWeight(offer.get(cityGood::goodName));
    return std::min(offer.get(cityGood::inventory), goodMenuWindowClass::CalRestLoad() / weight);
}

int mostAffordable(const Record& offer) {
    const int price = buyingPrice(offer);
    // Purchases from a glutted market can bring a price down to nothing.
    return price > 0 ? std::min(mostThatFit(offer), toInt(game().money) / price) : mostThatFit(offer);
}

namespace {

float discounted(int listed, float percent) {
    return static_cast<float>(listed) * ((100 - percent) / 100);
}

} // namespace

int paidFor(int listed, float percent) {
    return wholeCoins(discounted(listed, percent));
}

void FinishBuyFunc(const Deal& purchase) {
    if (purchase.count == 0)
        return;
    const int paid = paidFor(purchase.total(), priceOff);
    // Any discount is told, also one that the rounding takes back.
    if (discounted(purchase.total(), priceOff) != static_cast<float>(purchase.total()))
        creditAccountant("购买实际支付{Value}文（{PeopleName}砍价了{Value2}文）", paid, purchase.total() - paid);
    toolClass::addMoney(-paid, moneyType::buyGood);
    EffectManagerClass::moneyEffect();

    GetCityData::TotalBuyNumByData(dataToolClass::findCityData(session().map.currentCityName), purchase.count);
    dataToolClass::ChangeCityGoodData(Trade::Buy, purchase.good, purchase.count, session().map.currentCityName);
    dataToolClass::changePlayerGoodsData(purchase.good, purchase.count, paid / purchase.count);
    EffectManagerClass::moneyEffect();

    if (!listToolClass::listContainString(game().unlockGoodsList, purchase.good))
        game().unlockGoodsList.push_back(purchase.good);
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::BuyGood);
}

} // namespace shichangBuyWindowClass

namespace shichangSellWindowClass {

void FinishSellFunc(const Deal& sale, int unitCost) {
    const auto listed = static_cast<float>(sale.total());
    const float takings = (priceOff + 100) / 100 * listed;
    const int income = wholeCoins(takings);
    if (takings != listed)
        creditAccountant("出售实际收益{Value}文（{PeopleName}增益了{Value2}文）", income, income - sale.total());

    // Before the money comes in, or the ledger would count the goods and their takings together.
    game().goodAsset -= saturatingMultiply(sale.count, unitCost);
    toolClass::addMoney(income, moneyType::sellGood);
    EffectManagerClass::moneyEffect();
    noteBestSale(takings);
    dataToolClass::findCityData(session().map.currentCityName).add(city::historySell, income);

    dataToolClass::changePlayerGoodsData(sale.good, -sale.count, unitCost);
    strikeOffTreasures(sale.good, sale.count);
    dataToolClass::ChangeCityGoodData(Trade::Sell, sale.good, sale.count, session().map.currentCityName);
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::SellGood);
}

} // namespace shichangSellWindowClass
