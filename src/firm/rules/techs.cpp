/*
 * Turns the levels of the firm's techs into effects, prices and texts. The levels live in the
 * game's data under the enum's names, and `rules` holds the figures for each tech. An effect is
 * computed from the level on every call, so a change of level shows at once. `currentEffect` is
 * research alone; `strategyEffect` adds the strategist and the treasure bowl on top for the three
 * strategies.
 */
#include "firm/rules/techs.h"

#include "core/rules/caravan_data.h"
#include "core/rules/ledger.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "firm/rules/firm_data.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

namespace GetFirmTech {
namespace {

using Tech = ShanghaoKejiEnum;

// Decides only how `amountText` writes an effect, not how it is calculated.
enum class Unit { count, percent, coins };

// `baseEffect` already holds at level 0, and `baseCost` is the price of the step from level 0 to
// 1.
struct TechRule {
    float baseEffect;
    float effectPerLevel;
    int topLevel;
    int baseCost;
    std::string_view label;
    Unit unit;
};

/// In the order of the enumeration.
constexpr std::array<TechRule, enumCount<Tech>> rules{{
    {2, 3, 40, 20'000, "能成立的商号数量", Unit::count},
    {100'000, 100'000, 100, 20'000, "总掌控额度上限", Unit::coins},
    {200, 200, 20, 30'000, "每月基础掌控力", Unit::coins},
    {5, 0.25f, 10, 30'000, "每月基础佣金率", Unit::percent},
    {2000, 2000, 10, 30'000, "宣传提升的掌控额度", Unit::coins},
    {5000, 5000, 10, 35'000, "价格战成功时，降低竞争对手的掌控额度", Unit::coins},
    {10'000, 10'000, 10, 40'000, "造谣成功时，降低竞争对手的掌控额度", Unit::coins},
    {1, 1, 5, 100'000, "城市援助每100%进度时提升的城市贡献值", Unit::count},
}};

// With a base cost of 20,000 the first steps cost about 20,000, 33,000 and 46,000.
constexpr float costGrowth = 0.65f;
/// Each level of the quota adds more than the one before.
constexpr float quotaGrowth = 0.5f;
constexpr float rumourBackfire = 0.25f;

const TechRule& ruleOf(Tech tech) {
    return rules.at(static_cast<std::size_t>(tech));
}

/// The sum of the steps from one level up to another, where a step grows by `growth` of the first with every level.
int growingSum(int from, int to, float firstStep, float growth) {
    // `to` itself is not counted, and the sum is 0 if `from` is not below it. With a first step of
    // 100,000 and a growth of 0.5, levels 0 to 3 add 100,000 + 150,000 + 200,000 = 450,000.
    int sum = 0;
    for (int level = from; level < to; ++level)
        sum = saturatingAdd(sum, toInt((1 + static_cast<float>(level) * growth) * firstStep));
    return sum;
}

std::string amountText(float effect, Unit unit) {
    if (unit == Unit::coins)
        return moneyText(effect);
    return numberText(effect) + (unit == Unit::percent ? "%" : "");
}

float strategyEffect(Tech tech) {
    float effect = currentEffect(tech);
    if (const Record strategist = GetFirmData::officer(choosePeopleTypeEnum::Moushi); !strategist.empty()) {
        // A bonus in percent: 50 and 40 give 10 + 20 = 30, which lifts 2000 to 2600. The bowl then
        // multiplies the raised figure, so the two compound.
        const float bonus = static_cast<float>(strategist.get(person::Zhili)) / 5 +
                            static_cast<float>(strategist.get(person::Moulue)) * 0.5f;
        effect = effect * (bonus + 100) / 100;
    }
    if (ownsProp(TeamPropEnum::Jubaopen))
        effect = effect * (TeamPropWindowClass::JubaopenEffect + 100) / 100;
    return effect;
}

} // namespace

// Changes the game's data although it is const, and returns the level after the change.
// `TechMaxLv` is not applied here.
int Level::operator()(bool Change, int ChangeValue) const {
    return game().FirmTech[enumName(tech)] += Change ? ChangeValue : 0;
}

int levelOf(Tech tech) {
    return Level{tech}();
}

int TechMaxLv(Tech SelectKeji) {
    return ruleOf(SelectKeji).topLevel;
}

float TechEffectValue(Tech SelectKeji, int Lv) {
    const TechRule& rule = ruleOf(SelectKeji);
    // The quota's steps grow, so they must be summed; the others rise evenly, as publicity does to
    // 2000 + 3 * 2000 = 8000 at level 3.
    if (SelectKeji == Tech::ZhangkongEDu)
        return rule.baseEffect + static_cast<float>(growingSum(0, Lv, rule.effectPerLevel, quotaGrowth));
    return rule.baseEffect + rule.effectPerLevel * static_cast<float>(Lv);
}

float currentEffect(Tech tech) {
    return TechEffectValue(tech, levelOf(tech));
}

std::string TechEffectText(Tech SelectKeji, int Lv) {
    const TechRule& rule = ruleOf(SelectKeji);
    return fmt::format("{0}:{1}", trans(rule.label), amountText(TechEffectValue(SelectKeji, Lv), rule.unit));
}

float TechUpCost(Tech SelectKeji, int startLv, int endLv) {
    return static_cast<float>(CalCost(startLv, endLv, ruleOf(SelectKeji).baseCost));
}

int CalCost(int startLv, int endLv, int BaseCost) {
    return growingSum(startLv, endLv, static_cast<float>(BaseCost), costGrowth);
}

float XuanchuanEffect() {
    return strategyEffect(Tech::Xuanchuan);
}

std::int64_t JiagezhanEffect() {
    return toInt64(strategyEffect(Tech::Jiagezhan));
}

std::int64_t ZaoyaoEffect() {
    return toInt64(strategyEffect(Tech::Zaoyao));
}

// Starts from the plain effect, so strategist and bowl do not raise the loss: at level 0 it is
// 10,000 * 0.25 = 2500.
std::int64_t ZaoyaoFailEffect() {
    return toInt64(currentEffect(Tech::Zaoyao) * rumourBackfire);
}

} // namespace GetFirmTech
