/*
 * Measures the player's progress against a table of thresholds and records what has been reached.
 * Each table row names a metric by key, `nowValue` looks the key up and runs the function behind
 * it, and `isReached` compares the result with the row's threshold. `recordNextAchievement` walks
 * the table and stores the id of a newly reached row in the game's data, which is what keeps it
 * from being reported again. Names and details come from the same rows, translated on request.
 */
#include "tasks/rules/achievements.h"

#include "core/rules/calendar.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "firm/rules/shares.h"
#include "people/rules/living_family.h"

#include <algorithm>
#include <map>

// The order decides what is reported first: at a `FirmScale` of 12, `setUpAllFirms` (10) comes
// before `firstChiefFirm` (5), which follows on the next call. The array's size is fixed in the
// header as well. With fewer rows than that, the rest would be blank records whose threshold of 0
// counts as reached.
const std::array<AchievementRecord, 21> achieveData::achieveNameList{{
    {"buyAllGoods", "buyGoodCount", 94, true, "顶级买手", "购买过所有商品"},
    {"arriveAllCity", "arriveCityCount", 81, true, "云游天下", "抵达过所有城市"},
    {"setUpAllFirms", "FirmScale", 10, true, "小有所成", "商号全国总掌控超过10%"},
    {"firstChiefFirm", "FirmScale", 5, true, "旗开得胜", "商号全国总掌控超过5%"},
    {"allChiefFirm", "FirmScale", 20, true, "呼风唤雨", "商号全国总掌控超过20%"},
    {"firstHeirloom", "TeamPropCount", 1, true, "收集家1", "获得1件商队道具"},
    {"allHeirloom", "TeamPropCount", 5, true, "收集家2", "获得5件商队道具"},
    {"allHeirloomMaxLevel", "TeamPropCount", 10, true, "收集家3", "获得10件商队道具"},
    {"finishGameTime1", "finishGameTime", 1, false, "名留千古", "200年内成为瀚岚商尊"},
    {"finishGameTime2", "finishGameTime", 2, false, "流芳百世", "150年内成为瀚岚商尊"},
    {"finishGameTime3", "finishGameTime", 3, false, "前无古人", "100年内成为瀚岚商尊"},
    {"firstChild", "childCount", 1, true, "喜得贵子", "生下第一个孩子"},
    {"familyScale1", "familyScale", 5, true, "小小家庭", "家族人数达到5人"},
    {"familyScale2", "familyScale", 15, true, "人丁兴旺", "家族人数达到15人"},
    {"familyScale3", "familyScale", 25, true, "子孙绕膝", "家族人数达到25人"},
    {"totalAsset1", "totalAsset", 1'000'000, false, "百万富翁", "总资产达到100万"},
    {"totalAsset2", "totalAsset", 10'000'000, false, "家境殷实", "总资产达到1000万"},
    {"totalAsset3", "totalAsset", 100'000'000, false, "家财万贯", "总资产达到1亿"},
    {"totalAsset4", "totalAsset", 500'000'000, false, "富可敌国", "总资产达到5亿"},
    {"allEvent", "eventCount", 20, true, "命运抉择", "城市随机事件选过20个选项"},
    {"100bargain", "bargainTimes", 10, true, "眼疾手快", "讨价还价10次在绿色区间"},
}};

// A key missing from `metrics` reads as 0, so a row with a mistyped key and a positive threshold
// can never be reached, while one with a threshold of 0 is reached at once.
bool AchievementRecord::isReached() const {
    return returnAchieveClass::nowValue(needText) >= needValue;
}

namespace returnAchieveClass {
namespace {

/// These have their words and their metrics, but no threshold yet, so nobody can earn them.
constexpr std::array<AchievementRecord, 3> unlisted{{
    {"100Elo", "100Elo", 0, false, "口若悬河", "拥有口才属性大于50的家族成员"},
    {"100Man", "100Man", 0, false, "运筹帷幄", "拥有管理属性大于50的家族成员"},
    {"100Cha", "100Cha", 0, false, "沉鱼落雁", "拥有魅力属性大于50的家族成员"},
}};

int countOf(const auto& collection) {
    return static_cast<int>(collection.size());
}

/// 3 for reaching the top title within the first 100 years of the game, 2 within 150 and 1 within 200; 0 later or
/// never. The game begins in year 0, so 100 years have passed once year 100 has begun.
int finishGrade() {
    // A finish date of 0 means that the game has not been finished. Without this check it would be
    // read as a date and graded.
    if (game().gameFinishDate == 0)
        return 0;
    const int year = dateTextClass::returnYMDInt(game().gameFinishDate).year;
    // The limits belong to the lower grade: year 99 gives 3, year 100 gives 2, year 150 gives 1
    // and year 200 gives 0. A higher grade also meets the thresholds of the lower ones.
    return year < 100 ? 3 : year < 150 ? 2 : year < 200 ? 1 : 0;
}

int cappedAssets() {
    // Equal to the highest `totalAsset` threshold, so capping a larger fortune before the
    // conversion to int loses no achievement. A higher threshold in the table needs a higher cap
    // here, or it could not be reached.
    constexpr float highestThatCounts = 500'000'000;
    return toInt(std::min(moneyClass::returnTotalAsset(), highestThatCounts));
}

// Values are computed afresh on each lookup, and some can fall again: `familyScale` counts the
// living. Achievements already recorded stay in `finishedAchieves` regardless.
const std::map<std::string_view, int (*)()> metrics{
    {"buyGoodCount", [] { return countOf(game().unlockGoodsList); }},
    {"arriveCityCount", [] { return countOf(game().arriveCityTimesRecord); }},
    {"FirmScale", [] { return toInt(firmTool::ZhangkongQuanguoLv()); }},
    {"TeamPropCount", [] { return countOf(game().TeamPropList); }},
    {"finishGameTime", finishGrade},
    {"childCount", GlobalFamilyClass::ifHaveChild},
    {"familyScale", [] { return countOf(GlobalFamilyClass::aliveFamilyData()); }},
    {"totalAsset", cappedAssets},
    {"eventCount", [] { return countOf(game().SelectedRandomCityEvent_2_0); }},
    {"bargainTimes", [] { return game().bargainSuccessTimes; }},
    {"100Elo", [] { return int{GlobalFamilyClass::checkFamilyMemberMaxAblity()[0]}; }},
    {"100Man", [] { return int{GlobalFamilyClass::checkFamilyMemberMaxAblity()[1]}; }},
    {"100Cha", [] { return int{GlobalFamilyClass::checkFamilyMemberMaxAblity()[2]}; }},
};

// `part` selects the name or the detail. The unlisted rows are searched too, so their ids still
// get proper words; an id in neither table is itself passed to `trans`.
std::string wording(std::string_view id, std::string_view AchievementRecord::*part) {
    using Table = std::span<const AchievementRecord>;
    for (const Table table : {Table(achieveData::achieveNameList), Table(unlisted)})
        if (const auto found = std::ranges::find(table, id, &AchievementRecord::id); found != table.end())
            return trans((*found).*part);
    return trans(id);
}

} // namespace

int nowValue(std::string_view needText) {
    const auto metric = metrics.find(needText);
    return metric == metrics.end() ? 0 : metric->second();
}

std::string achieveName(std::string_view id) {
    return wording(id, &AchievementRecord::name);
}

std::string achieveDetail(std::string_view id) {
    return wording(id, &AchievementRecord::detail);
}

// Records at most one achievement per call, so several reached together take several calls, until
// null comes back. The pointer refers to the static table and stays valid.
const AchievementRecord* recordNextAchievement() {
    for (const AchievementRecord& achievement : achieveData::achieveNameList) {
        // The recorded ids are checked first, which spares working out the metric for achievements
        // that are already done.
        if (!listToolClass::listContainString(game().finishedAchieves, achievement.id) && achievement.isReached()) {
            game().finishedAchieves.emplace_back(achievement.id);
            return &achievement;
        }
    }
    return nullptr;
}

} // namespace returnAchieveClass
