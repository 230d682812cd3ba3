/*
 * Begins, announces and ends festivals, one at a time. The day tick asks for a start while none
 * runs, counts `holidayLast` down and calls for the end. Goods and banners are derived from
 * `currentHoliday` and go to the session, the banners as events, so the name has to be set before
 * they are made, and they can be made again after a load.
 */
#include "clock/rules/festivals.h"

#include "clock/rules/countdowns.h"
#include "core/rules/festival_goods.h"
#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/session.h"

#include <algorithm>
#include <fmt/format.h>

namespace JieRiClass {
namespace {

// 180 + 720 = 900; a count above that forces a festival without a draw.
constexpr int longestWait = holidayLastTime + 720;
constexpr int oddsPerTick = 2000;

const StringList holidayList{"xingwangjie", "shuiguojie", "fengshoujie", "qiaoshoujie", "datiejie", "fuguijie"};
/// A merchant of the lowest titles could not buy crafts or luxuries anyway.
const StringList holidayList1{"xingwangjie", "shuiguojie", "fengshoujie", "datiejie"};

// An empty name counts as no festival, like "none".
bool isRunning() {
    return game().currentHoliday != "none" && !game().currentHoliday.empty();
}

void generaCityHolidayBg() {
    const StringList* goods = festivalGoods(game().currentHoliday);
    session().clock.holidayGoods = goods ? *goods : StringList{};

    const auto isCelebrated = [](const Record& good) { return isFestivalGood(good.get(cityGood::goodName)); };
    // One celebrated good is enough, and a city gets one banner however many it trades.
    for (const Record& place : game().cityData)
        if (std::ranges::any_of(place.get(city::goods), isCelebrated))
            session().events.emplace_back(event::FestivalBannerHung{place.get(city::cityName), game().currentHoliday});
}

void holidayHappen() {
    game().holidayProtect = 0;
    const std::string id = toolClass::getRandomStringFromList(game().title <= 1 ? holidayList1 : holidayList);
    game().currentHoliday = id;
    game().holidayLast = holidayLastTime;
    generaCityHolidayBg();

    const std::string blank = LanguageData::blankTrans();
    // The opening brings its own blank where the language has one.
    notices::queueAlert(trans("多地举办了") + trans(id));
    notices::alert(
        fmt::format("{0}{1}{2}{3}{4}", trans(returnJieriEffect(id)), blank, holidayLastTime, blank, trans("天")));
    // Counts from the date that still stands while the tick runs: day 100 gives 280.
    CountDaysClass::AddNewCount(CountDayType::Jieri, holidayLastTime + game().date, "", id);
}

} // namespace

void holidayCheck() {
    if (game().holidayLast < 1 && (game().holidayProtect > longestWait || engine::randomInt(0, oddsPerTick) == 0))
        holidayHappen();
}

void cleanAllHolidayBg() {
    // Its countdown is due with it, and is told while the festival still has its name.
    CountDaysClass::Refresh();
    game().currentHoliday = "none";
    // Goes to every city, with or without a banner.
    for (const Record& place : game().cityData)
        session().events.emplace_back(event::FestivalBannerTakenDown{place.get(city::cityName)});
}

void initCheckJieri() {
    if (isRunning())
        generaCityHolidayBg();
}

} // namespace JieRiClass
