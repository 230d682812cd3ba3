/*
 * Ties each festival to the goods it makes cheaper and to a line describing the effect, and works
 * out the festival price. The table here answers what a festival covers. Whether a good is cheaper
 * today depends instead on `currentHoliday` and on the session's `holidayGoods`, so both must be
 * set for a discount to show.
 */
#include "core/rules/festival_goods.h"

#include "core/rules/list_tools.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"

#include <algorithm>

namespace JieRiClass {
namespace {

// The share still paid, not the part taken off: 0.8 would mean 20 percent off.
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
    // Refers to one of the lists above instead of copying it, so the pointer from `festivalGoods`
    // stays valid while the program runs.
    const StringList& goods;
    std::string_view effect;
};

const Festival festivals[]{
    {"xingwangjie", dongwuGoods, "所有牲畜购买价格降低"}, {"shuiguojie", shuiguoGoods, "所有水果购买价格降低"},
    {"fengshoujie", zuowuGoods, "所有作物购买价格降低"},  {"qiaoshoujie", gongyiGoods, "所有工艺品购买价格降低"},
    {"datiejie", cailiaoGoods, "所有原材料购买价格降低"}, {"fuguijie", gaojiGoods, "所有高级商品购买价格降低"},
};

const Festival* findFestival(std::string_view id) {
    const Festival* found = std::ranges::find(festivals, id, &Festival::id);
    return found == std::end(festivals) ? nullptr : found;
}

} // namespace

// The countdowns ask this about ids from saved games and leave a festival that fails it
// unannounced, so removing a row also silences its countdown.
bool isFestival(std::string_view id) {
    return findFestival(id) != nullptr;
}

const StringList* festivalGoods(std::string_view id) {
    const Festival* festival = findFestival(id);
    return festival ? &festival->goods : nullptr;
}

bool isFestivalGood(std::string_view goodName) {
    // Both "none" and an empty id mean that no festival is running. With either, goods still
    // listed in the session get no discount.
    const std::string& running = game().currentHoliday;
    return running != "none" && !running.empty() &&
           listToolClass::listContainString(session().clock.holidayGoods, goodName);
}

int returnHolidayPrice(int oldValue, std::string_view goodName) {
    // A good at 30 costs 15 during its festival; any other keeps its price untouched.
    return isFestivalGood(goodName) ? toInt(static_cast<float>(oldValue) * festivalShare) : oldValue;
}

std::string_view returnJieriEffect(std::string_view holidayName) {
    const Festival* festival = findFestival(holidayName);
    // The table's own wording, not passed through `trans` here. An unknown id gives an empty text.
    return festival ? festival->effect : "";
}

} // namespace JieRiClass
