/*
 * Works out how far the player is from the next merchant title, and carries out the promotion.
 * Needs come from staticData by the current title, and each key leads through the measures table
 * to a function that reads the present figure. On the other side, promote() raises game().title
 * and proclaimTitle() announces it. Both read the same honours entry, picked by the title as it
 * stands, so proclaimTitle() has to run after promote() and before a further step.
 */
#include "firm/rules/titles.h"

#include "core/rules/chronicle.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "firm/rules/shares.h"
#include "people/rules/treasures.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

#include <algorithm>

namespace titleWindowClass {
namespace {

/// How a figure is written, and which way it counts.
enum class Unit { number, money, coins, place, percent, branches };

/// Something that a promotion can ask for.
struct Measure {
    std::string_view key;
    std::string_view label;
    Unit unit;
    // A plain function pointer, so an entry can be a lambda without captures. It is called at each
    // lookup and gives the figure of that moment.
    float (*value)();
};

// Brings ints and list sizes to the one type that Measure returns. A float holds whole numbers
// exactly up to 16,777,216; larger ones may be slightly off.
constexpr float real(auto number) {
    return static_cast<float>(number);
}

// The keys have to match those in the TitleNeed table, since measureOf() finds an entry by its key
// alone.
constexpr std::array<Measure, 12> measures{{
    {"homeLv", "宅邸等级", Unit::number, [] { return real(game().homeLv); }},
    {"totalTransMoney", "总交易额", Unit::money, [] { return real(game().totalTransMoney); }},
    {"fame", "商誉", Unit::number, [] { return real(game().fame); }},
    {"ShanghaoRank", "商号全国排名", Unit::place, [] { return real(shanghaoRankWindowClass::returnPlayerFirmRank()); }},
    {"QuanguoLv", "商号全国掌控", Unit::percent, firmTool::ZhangkongQuanguoLv},
    {"firstFirmCount", "首席商号数量", Unit::branches, [] { return real(dataToolClass::calFirstFirmNum("all")); }},
    {"zhengfu", "已征服国家", Unit::number, [] { return real(game().zhengfuGuojiaList.size()); }},
    {"OnceSell", "单次最高售卖", Unit::coins, [] { return game().MaxOnceSell; }},
    {"firmCount", "建立商号数量", Unit::branches, [] { return real(dataToolClass::calCreateFirmNum()); }},
    {"TotalZhangkong", "商号总掌控", Unit::coins, [] { return real(shanghaoRankWindowClass::PlayerTotalZhangkong()); }},
    {"findGoods", "购买过的商品", Unit::number, [] { return real(game().unlockGoodsList.size()); }},
    {"totalAsset", "总资产", Unit::money, moneyClass::returnTotalAsset},
}};

// A key that is not in the table gives a reading of 0 instead of an error, so a positive need
// under it stays unmet.
const Measure& measureOf(std::string_view key) {
    static constexpr Measure unknown{"", "", Unit::number, [] { return 0.f; }};
    const auto found = std::ranges::find(measures, key, &Measure::key);
    return found == measures.end() ? unknown : *found;
}

Requirement standing(const staticData::TitleNeed& need) {
    // The figure is rounded here, before met() compares it, so the number shown and the number
    // tested are the same. The key is a view, so the text behind need.key has to outlive the
    // Requirement.
    return {need.key, need.value, MathClass::FloatPointNums(measureOf(need.key).value(), 0)};
}

/// In English it ends with a blank, which sets it off from the bracket that follows.
std::string needText(Unit unit, int need) {
    const std::string amount = toolClass::returnShortMoney(need);
    const std::string blank = LanguageData::blankTrans();
    switch (unit) {
    case Unit::money:
        return amount + LanguageData::Money();
    case Unit::coins:
        return amount + blank + trans("文");
    case Unit::percent:
        return amount + "%" + blank;
    case Unit::branches:
        // Written in full with numberText, where the other units use the short money form.
        return numberText(need) + blank;
    default:
        return amount + blank;
    }
}

} // namespace

bool Requirement::met() const {
    // A place in a ranking counts downwards: with a need of 5, place 3 passes and place 8 does
    // not. Other units pass at the need or above it.
    return measureOf(key).unit == Unit::place ? value <= real(need) : value >= real(need);
}

float Requirement::progress() const {
    if (met())
        return 1;
    // For a place the fraction is turned over: place 20 with a need of 5 gives 5 / 20 = 0.25.
    // Otherwise 30 of 120 gives 0.25 too, and a negative figure, such as a debt, is held at 0.
    return measureOf(key).unit == Unit::place ? real(need) / value : std::max(value / real(need), 0.f);
}

std::string Requirement::text() const {
    // An unmet condition ends in " X". The percent sign is added to the present value here because
    // needText() only puts one on the need.
    const Measure& measure = measureOf(key);
    return fmt::format("{} {}({} {}{}{})", trans(measure.label), needText(measure.unit, need), trans("当前"),
                       toolClass::returnShortMoney(value), measure.unit == Unit::percent ? "%" : "", met() ? "" : " X");
}

std::vector<Requirement> requirements() {
    std::vector<Requirement> all;
    // Without this test the table would be asked for the needs of a step beyond the top title. A
    // need of 0 means that the measure does not count for this step.
    if (game().title < staticData::highestTitle)
        for (const staticData::TitleNeed& need : staticData::titleLevelUpNeed(game().title))
            if (need.value != 0)
                all.push_back(standing(need));
    return all;
}

// If the needs of the next step are all 0 the answer is true, although requirements() is then
// empty. An empty list therefore does not tell whether the top has been reached.
bool canBePromoted() {
    // Asked at every payment, so it stops at the first unmet need rather than add up every market in the country.
    return game().title < staticData::highestTitle &&
           std::ranges::all_of(staticData::titleLevelUpNeed(game().title),
                               [](const auto& need) { return need.value == 0 || standing(need).met(); });
}

std::string titleKey(int title) {
    return fmt::format("title{0}", title);
}

} // namespace titleWindowClass

namespace titleUpgradingWindowClass {
namespace {

/// What goes with reaching a title.
struct Honour {
    std::string_view name;
    // A pointer to a member of GameData, which lets promote() write the right date field without a
    // switch over the titles.
    int GameData::*reachedOn;
    std::vector<std::string_view> speech;
};

// The position in the array is the title number, so the entries must stay in ascending order. The
// array is built once, at the first call.
const Honour& currentHonour() {
    static const std::array<Honour, staticData::highestTitle + 1> honours{{
        {"小贩",
         &GameData::title0Date,
         {"恭喜！你的头衔升级为了小贩！", "这是开启商界辉煌之路的敲门砖，最基础的买卖能力获得了认可。"}},
        {"行商人",
         &GameData::title1Date,
         {"恭喜！你的头衔升级为了行商人！", "说明你已经在商界站稳了脚跟，请继续扩大自己的实力版图吧。"}},
        {"镇级商人",
         &GameData::title2Date,
         {"恭喜！你的头衔升级为了镇级商人！", "经营事业的同时，也别忘了经营自己的家族",
          "强大的家族、优秀的家族成员是事业的有力支撑"}},
        {"县级商人",
         &GameData::title3Date,
         {"恭喜！你的头衔升级为了县级商人！", "你已经在商界开始小有名气，各处市场都开始听过你的名号",
          "趁着这个势头继续向上冲击吧"}},
        {"郡级商人",
         &GameData::title4Date,
         {"恭喜！你的头衔升级为了郡级商人！", "你在商界已经有了一定的地位，大家都在纷纷议论你的快速崛起",
          "现在你已经拥有了不俗的商界影响力，该如何继续进一步成长呢？"}},
        {"州级商人", &GameData::title5Date, {"恭喜！你的头衔升级为了州级商人！", "你成为了制霸一方的著名商人"}},
        {"神州名商",
         &GameData::title6Date,
         {"恭喜！你的头衔升级为了神州名商！", "距离众多商人的毕生梦想：瀚岚商尊，只差一步之遥了"}},
        {"瀚岚商尊",
         &GameData::title7Date,
         {"恭喜！你的头衔升级为了瀚岚商尊！", "你开创了前无古人的历史！成为了中华大地上首屈一指的商界之神！",
          "你和你的家族必将流芳百世！受万人敬仰！",
          "那么，游戏的主流程到此就暂告一段落了，您可以继续游戏经商、培育家族等等",
          "我们将暂时告别，要关注游戏的新动向或者开发者的新游戏，可以在【设置】里看到联系方式，欢迎关注",
          "感谢游玩《瀚岚商尊》，我们下次更新或者下个游戏再见！"}},
    }};
    return honours.at(static_cast<std::size_t>(game().title));
}

void recordFinishedGame() {
    ++game().gameFinishTimes;
    // A date of 0 means none is stored yet. After that the earliest date is kept: with 500 stored,
    // finishing on 300 replaces it and finishing on 700 does not. The count above goes up either
    // way.
    if (game().gameFinishDate == 0 || game().gameFinishDate > game().date)
        game().gameFinishDate = game().date;
}

} // namespace

void promote() {
    // The title goes up first because the steps below read the new one: going from 2 to 3 writes
    // title3Date and awards entry 3, which is 7 points. The conditions are not tested here, so the
    // caller has to make sure that there is a next title and that it is due.
    ++game().title;
    ZaijuWindowClass::ZaijuDataInit();
    session().events.emplace_back(event::TitleRaised{});
    game().*currentHonour().reachedOn = game().date;
    // The new title has its own conditions, and the player may already meet them.
    session().events.emplace_back(event::PromotionMayBeDue{});
    BaowuWindowClass::BaowuDianChange(titleWindowClass::TitleToBaowuDianAward.at(game().title));
}

void proclaimTitle() {
    if (game().title == staticData::highestTitle)
        recordFinishedGame();
    // Each line is queued as a speech of its own, in the order of the table.
    for (const std::string_view line : currentHonour().speech)
        notices::queueSpeech(line);
    peopleToolClass::addDashiji(trans("头衔提升至") + LanguageData::blankTrans() + trans(currentHonour().name));
}

} // namespace titleUpgradingWindowClass
