/*
 * Moves the calendar and runs what depends on the passing of time. One call works out the old and
 * the new date, runs births, counters and festivals, then the rules of a new month and a new year
 * if the step enters one, then the effects that run out. `game().date` changes near the end, so
 * rules that need the new day get it as an argument. The header, the autosave and the countdown
 * refresh follow with the new date in place.
 */
#include "clock/rules/day_tick.h"

#include "clock/rules/countdowns.h"
#include "clock/rules/festivals.h"
#include "clock/rules/household_month.h"
#include "clock/rules/market_refresh.h"
#include "clock/rules/price_events.h"
#include "clock/rules/save_writing.h"
#include "clock/rules/travel_events.h"
#include "core/rules/calendar.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/services/side_messages.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/platform.h"
#include "family/rules/education.h"
#include "family/rules/face_change.h"
#include "family/rules/health.h"
#include "family/rules/rare_treasures.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/research.h"
#include "people/rules/abilities.h"
#include "tasks/rules/generator.h"

#include <algorithm>

namespace timeAddOne {
namespace {

void countQuietDays(int days) {
    for (int* counter : {&game().generaRobberProtect, &game().generaXingshangProtect, &game().cityRandomEventProtect})
        *counter = saturatingAdd(*counter, days);
}

// The check comes before the count, so it sees the quiet days as they were before this step, and a
// festival that begins here keeps its full length until the next one.
void advanceFestival(int days) {
    if (game().holidayLast < 1) {
        JieRiClass::holidayCheck();
        game().holidayProtect += days;
    } else {
        game().holidayLast -= days;
        if (game().holidayLast < 1)
            JieRiClass::cleanAllHolidayBg();
    }
}

void beginMonth(int month, int newDate) {
    refreshCityInventory(month);
    if (month == 1) {
        GeneraRenwuClass2_0::generaNewRenwu();
    }
    HealthyClass::checkHealthy();
    firmTool::FirmsDataUpdate();
    calWugongIncome(newDate);
    calStaffSalary();
    eduWindowClass::childEdu();
    GetFirmData::AddYanxueProgress();
    GoodValueRandomClass::randomEvent();
    ShanghaoYuanzhuWindowClass::YuanzhuCheck();
    session().notices.NoRepeatMessage.clear();
}

void askForRating(int year) {
    constexpr int yearsBeforeAsking = 10;
    // The exchange stands last so that the flag is set only when the question is really asked: on
    // a phone, from year 10 on, and not asked before.
    if (!engine::isPhone() || year < yearsBeforeAsking || std::exchange(game().haveComment, true))
        return;
    notices::queueSpeech(
        {"非常感谢你在游戏中已经游玩了10年的时间，如果可以，还请在空闲的时候前往应用商品帮我们评个分哦",
         "您的评分和建议能让我们做得更好，也是我们继续制作和更新游戏的最大动力！"});
    notices::showDialogue();
}

void beginYear(int year) {
    moneyClass::changeZhangbenYear();
    game().refreshRenwuTimes = staticData::refreshRenwuTimes;
    game().changeFaceTimes = ChangeFaceWindowClass::changeTimesMax;
    askForRating(year);
    zhenBaoWindowClass::initZhenBaoInventory();
    GlobalFamilyClass::affinityYearCal();
    game().JingongRenwuData.RefreshRenwu();
}

void expireCityStates(int days) {
    // The predicate also does the counting. A state with 5 days left ends in a step of 5, and an
    // overshoot is set back to 0.
    std::erase_if(game().specialCityList, [days](const std::string& cityName) {
        const Record place = dataToolClass::findCityData(cityName);
        if (place.add(city::stateDate, -days) >= 1)
            return false;
        place.set(city::state, "normal").set(city::stateDate, 0);
        return true;
    });
}

// 0 stands for no effect. The last day itself still counts: with 110, day 110 changes nothing and
// day 111 clears it, so the notice comes once.
void expireSpeedEffect(int& lastDay, int newDate, std::string_view notice) {
    if (lastDay == 0 || lastDay >= newDate)
        return;
    lastDay = 0;
    notices::sideMessage(trans(notice));
}

bool autosaveIsDue(CalendarDate before, CalendarDate now) {
    const std::string& interval = CoverClass::sysData.autoSave;
    if (interval == "year")
        return now.year != before.year;
    // An unknown setting gives 0 and no autosave. With "3month", entering month 3, 6, 9 or 12
    // saves.
    const int months = interval == "month" ? 1 : interval == "3month" ? 3 : interval == "6month" ? 6 : 0;
    return months > 0 && now.month != before.month && now.month % months == 0;
}

} // namespace

void timeAddOneFunc(int day) {
    // Stops at the last day of the calendar; the counters below still get the full `day`.
    const int newDate = std::min(saturatingAdd(game().date, day), dateTextClass::lastDay);
    const CalendarDate before = dateTextClass::returnYMDInt(game().date);
    const CalendarDate now = dateTextClass::returnYMDInt(newDate);

    checkHuaiyun(newDate);
    session().events.emplace_back(event::PromotionMayBeDue{});
    countQuietDays(day);
    advanceFestival(day);
    if (now.month != before.month)
        beginMonth(now.month, newDate);
    if (now.year != before.year)
        beginYear(now.year);
    expireCityStates(day);
    if (!game().gamePause && game().canMove) {
        RandomEventClass_2_0::randomEventCheck();
    }
    expireSpeedEffect(game().addSpeedTemp, newDate, "商队速度临时提升结束");
    expireSpeedEffect(game().minusSpeedTemp, newDate, "商队速度临时减缓结束");

    game().date = newDate;
    dateTextClass::updateDateText();
    // Comes after the date is set, so that the save holds the new day.
    if (autosaveIsDue(before, now))
        GameManager::autosave();
    CountDaysClass::Refresh();
}

} // namespace timeAddOne
