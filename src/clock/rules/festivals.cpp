#include "clock/rules/festivals.h"

#include "clock/rules/countdowns.h"
#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/session.h"

#include <algorithm>
#include <fmt/format.h>

namespace JieRiClass {
namespace {

constexpr int longestWait = holidayLastTime + 720;
constexpr int oddsPerTick = 2000;
constexpr float festivalShare = 0.5f;

const StringList zuowuGoods{"daogu",  "xiaomai",  "tudou", "mianhua", "muer",  "huangjiang", "shanyao",  "ganzhe",
                            "zhusun", "huasheng", "chaye", "hetao",   "juhua", "lanhua",     "dujuanhua"};
const StringList cailiaoGoods{"mucai", "shitou", "tiekuangshi", "tongkuangshi", "yinkuangshi", "jinkuangshi", "yushi"};
const StringList dongwuGoods{"xiaohuangyu", "jiyu",    "yazi",   "pangxie", "baoyu",  "changyu", "jiayu",   "zhenzhu",
                             "chaiji",      "shuiniu", "luotuo", "mapi",    "maoniu", "baizhu",  "shanyang"};
const StringList shuiguoGoods{"pingguo",  "li",    "xiangjiao", "ganju",   "yezi",  "chengzi", "xingzi",
                              "youzi",    "taozi", "mangguo",   "yingtao", "mugua", "hamigua", "longyan",
                              "mihoutao", "lizhi", "zao",       "putao",   "xigua"};
const StringList gongyiGoods{"zhi",      "lvdoubin", "lazhu",    "shoujuan", "guofu", "maobi",  "nisu",
                             "tanghulu", "cixiu",    "tongjing", "larou",    "shuji", "yanzhi", "guilinggao",
                             "nianhua",  "yushan",   "taoqi",    "sichou",   "mudan"};
const StringList gaojiGoods{"huangjiu", "baijiu", "yupei", "suyoucha",  "jingwen",   "shexiang", "lingzhi",
                            "hugujiu",  "ciqi",   "guwan", "qingkejiu", "xiangliao", "lingdang", "zhubao"};

struct Festival {
    std::string_view id;
    const StringList& goods;
    std::string_view effect;
};

const Festival festivals[]{
    {"xingwangjie", dongwuGoods, "所有牲畜购买价格降低"}, {"shuiguojie", shuiguoGoods, "所有水果购买价格降低"},
    {"fengshoujie", zuowuGoods, "所有作物购买价格降低"},  {"qiaoshoujie", gongyiGoods, "所有工艺品购买价格降低"},
    {"datiejie", cailiaoGoods, "所有原材料购买价格降低"}, {"fuguijie", gaojiGoods, "所有高级商品购买价格降低"},
};

const StringList holidayList{"xingwangjie", "shuiguojie", "fengshoujie", "qiaoshoujie", "datiejie", "fuguijie"};
/// A merchant of the lowest titles could not buy crafts or luxuries anyway.
const StringList holidayList1{"xingwangjie", "shuiguojie", "fengshoujie", "datiejie"};

const Festival* findFestival(std::string_view id) {
    const Festival* found = std::ranges::find(festivals, id, &Festival::id);
    return found == std::end(festivals) ? nullptr : found;
}

bool isRunning() {
    return game().currentHoliday != "none" && !game().currentHoliday.empty();
}

void generaCityHolidayBg() {
    const Festival* festival = findFestival(game().currentHoliday);
    holidayGoods = festival ? festival->goods : StringList{};

    const auto isCelebrated = [](const Record& good) { return isFestivalGood(good.get(cityGood::goodName)); };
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
    for (const Record& place : game().cityData)
        session().events.emplace_back(event::FestivalBannerTakenDown{place.get(city::cityName)});
}

void initCheckJieri() {
    if (isRunning())
        generaCityHolidayBg();
}

bool isFestival(std::string_view id) {
    return findFestival(id) != nullptr;
}

bool isFestivalGood(std::string_view goodName) {
    return isRunning() && listToolClass::listContainString(holidayGoods, goodName);
}

int returnHolidayPrice(int oldValue, std::string_view goodName) {
    return isFestivalGood(goodName) ? toInt(static_cast<float>(oldValue) * festivalShare) : oldValue;
}

std::string_view returnJieriEffect(std::string_view holidayName) {
    const Festival* festival = findFestival(holidayName);
    return festival ? festival->effect : "";
}

} // namespace JieRiClass
