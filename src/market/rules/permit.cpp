/*
 * Prices a permit by the city's rank and sells it: the sale takes the cash, opens the city to
 * investment and queues an alert. While `firstLisenceFinger` is set, a mentor's speech is queued
 * along with it.
 */
#include "market/rules/permit.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"

namespace buyAllowWindowClass {
namespace {

void queueMentorsAdvice() {
    notices::queueSpeech({"我们可以投资的城市增加了", "完成更多任务，获取更多商誉，解锁更多城市吧",
                          "在那之前，或许我们可以尝试下升级头衔"});
    // The speech waits for the alerts to close, and the pointer at the title waits for the speech.
    notices::afterDialogue(AfterDialogue::pointAtTitle);
    notices::afterAlerts(AfterAlert::openDialogue);
}

} // namespace

int permitCost(std::string_view cityName) {
    constexpr int villageCost = 3000;
    static const StringIntMap costByRank{
        {"zhen", 12'000}, {"xian", 30'000}, {"jun", 60'000}, {"zhou", 100'000}, {"huang", 120'000}};
    // A rank missing from the table costs the village price: "jun" gives 60000, an unlisted rank
    // 3000.
    return costByRank.get(GetCityData::RankByName(cityName), villageCost);
}

void buyPermit(std::string_view cityName) {
    // Reading the flag also clears it, so a second permit brings no speech.
    if (std::exchange(game().firstLisenceFinger, false))
        queueMentorsAdvice();
    toolClass::addMoney(-permitCost(cityName), moneyType::buyAllow);
    game().firstBuyAllow = true;
    dataToolClass::findCityData(cityName).set(city::allowBuy, true);
    // Buying goods never needs the permit: what it opens is investment in the city.
    notices::queueAlert(trans("现在可以在{CityName}投资了", {{"CityName", trans(cityName)}}));
}

} // namespace buyAllowWindowClass
