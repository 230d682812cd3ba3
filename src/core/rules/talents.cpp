/*
 * Builds the line that describes a talent from a table of texts and figures. The figures are the
 * constants of `staticData`, so a change of balance there shows up in the text as well.
 */
#include "core/rules/talents.h"

#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/numbers.h"

#include <algorithm>

namespace returnSkillEffectClass {
namespace {

/// A talent whose effect is a figure, shown after its text.
struct Effect {
    std::string_view talent;
    std::string_view text;
    // The effect of one holding, multiplied by the count: "jieyue" held 3 times shows 30 with the
    // sign "-" and the unit "%".
    float perHolding;
    std::string_view sign;
    std::string_view unit;
    // Stands between text and figure; an entry may leave it empty, as "yongwu" does.
    std::string_view gap = " ";
};

constexpr std::array<Effect, 11> effects{{
    {"shouna", "在商队中时，商队载货量", staticData::shounaAblity, "+", ""},
    {"zhihui", "在商队中时，商队移动速度", staticData::zhihuiAblity, "+", ""},
    {"jieyue", "在商队中时，商队工钱", staticData::jieyueAblity, "-", "%"},
    {"jiankang", "生病概率", staticData::jiankangAblity, "-", "%"},
    {"yongwu", "在商队中时，商队护卫力", staticData::yongwuAblity, "+", "%", ""},
    {"qinfen", "受教育时能力增长概率", staticData::qinfenAblity, "+", "%"},
    {"lingxiu", "担任掌柜时，商号成长率", staticData::lingxiuAblity, "+", "%"},
    {"jingsuan", "担任掌柜时，佣金率", staticData::jingsuanAblity, "+", "%"},
    {"mingshi", "担任掌柜时，商誉率", staticData::mingshiAblity, "+", "%"},
    {"junmei", "相亲时，成功率额外", staticData::junmeiAblity, "+", "%"},
    {"biancai", "商战时，全属性", staticData::biancaiAblity, "+", "%"},
}};

} // namespace

std::string returnSkillEffect(std::string_view skillName, int count) {
    // This talent has no figure and so no row in the table; without this branch it would come out
    // as dashes.
    if (skillName == "xingyun") {
        return trans("更容易拥有子嗣");
    }
    const auto effect = std::ranges::find(effects, skillName, &Effect::talent);
    if (effect == effects.end()) {
        return skillName == "none" ? "----" : "-----";
    }
    const std::string amount = numberText(effect->perHolding * static_cast<float>(count));
    const std::string figure = std::string(effect->sign).append(amount).append(effect->unit);
    // Only the fixed text is translated and the figure is added afterwards, so one text key serves
    // every count.
    return trans(effect->text).append(effect->gap).append(colored(bold(figure)));
}

} // namespace returnSkillEffectClass
