/*
 * Holds the table of caravan props and works out from the player's merit which of them can be
 * found. `isObtainable` compares `merit` with `meritNeeded`, and `CanGetNewTeamProp` applies it to
 * the whole table and announces a hit.
 */
#include "core/rules/prop_sources.h"

#include "core/rules/caravan_data.h"
#include "core/rules/city_data.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"

#include <algorithm>
#include <array>

namespace TeamPropWindowClass {

using enum TeamPropEnum;

namespace {

/// The founder's own province asks for less.
constexpr float homeProvinceShare = 0.8f;

// Rows must follow the order of the enum. Fields left out at the end are 0 or empty. The 5 in the
// last row is measured against the count of tributes, not against contribution.
constexpr std::array<PropSource, enumCount<TeamPropEnum>> sources{{
    {Zhanmao, "beifangfu", "youzhou", PropNeedGongxian, "可以前往{Area}", 0, "tubofu"},
    {Shuihu, "nanfangfu", "guangzhou", PropNeedGongxian, "可以前往{Area}", 0, "xiyufu"},
    {Muchuan, "dongnanfu", "fuzhou", PropNeedGongxian, "可以走水路"},
    {Shenxingxue, "xiyufu", "qiuci", PropNeedGongxian, "商队移动速度+{Value}", ShenxingxueEffect},
    {Beilou, "xinanfu", "guilin", PropNeedGongxian, "商队最大载重+{Value}%", BeilouEffect},
    {Bingchuanchongcao, "tubofu", "luoxie", 50, "疲劳度上限+{Value}", BingchuanchongcaoEffect},
    {Jinyihuafu, "changjiangfu", "jingzhou", PropNeedGongxian, "疲劳累积速度-{Value}%", JinyihuafuEffect},
    {Shangmaobaoyin, "huangchengfu", "yongzhou", PropNeedGongxian, "完成任务时，城市贡献+{Value}",
     ShangmaobaoyinEffect},
    {Zitanmuche, "huanghefu", "liangzhou", PropNeedGongxian, "所有载具的状态上限+{Value}", ZitanmucheEffect},
    {Lunyu, "zhongyuanfu", "luoyang", PropNeedGongxian, "商队议价力+{Value}%", LunyuEffect},
    {Xingyunfu, "dongfangfu", "hangzhou", PropNeedGongxian, "有概率抵挡随机事件的负面影响"},
    {Guangongxiang, "tianfu", "yizhou", PropNeedGongxian, "商队护卫力+{Value}%", GuangongxiangEffect},
    {Jubaopen, "changan", "changan", 5, "商号策略效果+{Value}%", JubaopenEffect},
}};

} // namespace

const PropSource* findSource(std::string_view name) {
    // Compares the enum's text name with `name`. The pointer returned leads into the constant
    // table, so it stays valid and must not be deleted.
    const auto found = std::ranges::find(sources, name, [](const PropSource& prop) { return enumName(prop.PropName); });
    return found == sources.end() ? nullptr : &*found;
}

int merit(const PropSource& prop) {
    return prop.PropName == Jubaopen ? game().JinGongrenwuCount : GongxianDataClass::FuGongxian(prop.Belong);
}

int meritNeeded(const PropSource& prop) {
    const bool atHome = GetCityData::FuString(game().playerBaseInitial) == prop.Belong;
    // At home 100 becomes 80 and 50 becomes 40. The tributes are reduced too, from 5 to 4, if the
    // founder comes from that row's province.
    return atHome ? toInt(static_cast<float>(prop.Gongxian) * homeProvinceShare) : prop.Gongxian;
}

// Set at compile time, so static initialisers in other files can already use it.
constinit const std::span<const PropSource> PropGetData = sources;

bool isObtainable(const PropSource& prop) {
    // Merit equal to the need is enough.
    return !ownsProp(prop.PropName) && merit(prop) >= meritNeeded(prop);
}

bool CanGetNewTeamProp() {
    // Stops at the first hit, so several obtainable props still give a single message. A true
    // answer always comes with a request to log that message, so this is no silent check.
    if (std::ranges::none_of(sources, isObtainable))
        return false;
    notices::sideMessage(trans("有新的商队道具可以获取，请查看商队界面"));
    return true;
}

} // namespace TeamPropWindowClass
