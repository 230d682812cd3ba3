/*
 * Takes the court's request from its start to its reward, with the state kept in
 * game().JingongRenwuData. RefreshRenwu() draws new goods and clears the tallies, deliver() adds
 * to the first tally, and completeTribute() pays out and sets Finish. completeTribute() does not
 * look at the tallies, so its caller decides when enough has been given.
 */
#include "firm/rules/tribute.h"

#include "core/rules/goods_tiers.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "market/rules/cargo.h"
#include "travel/rules/team_props.h"

#include <algorithm>

void JingongRenwuDataClass::RefreshRenwu() {
    GoodName1 = toolClass::getRandomStringFromList(GeneraRenwuClass2_0::GoodGongXianLevel(5));
    GoodName2 = toolClass::getRandomStringFromList(GeneraRenwuClass2_0::GoodGongXianLevel(4));
    InputNum1 = 0;
    InputNum2 = 0;
    Finish = false;
}

namespace JingongWindowClass {
namespace {

constexpr int tributesForTreasureBowl = 5;

void presentTreasureBowl() {
    const std::string_view bowl = enumName(TeamPropEnum::Jubaopen);
    notices::queueSpeech(
        "对了，看你多次上贡，贡献可佳。圣上特意托我把这个<color=#986A4F>聚宝盆</color>送给你，希望你以后继续为朝廷带来更多贡品。",
        speaker::officer);
    notices::queueSpeech({trans("太好了！发现了新的商队道具：{PropName}", {{"PropName", trans(bowl)}}),
                          TeamPropWindowClass::PropEffect(bowl), "这对以后的发展肯定大有裨益！"});
    notices::queueAlert(trans("获得了商队道具{PropName}", {{"PropName", trans(bowl)}}));
    game().TeamPropList.emplace_back(bowl);
}

} // namespace

void JianbingwenshuChange(int ChangeValue) {
    // With 3 held, a change of -5 gives -2, which is raised to 0. The saturating add keeps a huge
    // gain from wrapping round.
    game().Jianbingwenshu = std::max(0, saturatingAdd(game().Jianbingwenshu, ChangeValue));
}

void deliver(std::string_view good, int count) {
    JingongRenwuDataClass& request = game().JingongRenwuData;
    if (good != request.GoodName1)
        return;
    dataToolClass::changePlayerGoodsOnly(good, -count);
    // The tally grows by the full count whatever the cargo held, so the count must not exceed the
    // stock.
    request.InputNum1 += count;
}

void completeTribute() {
    notices::queueSpeech({"辛苦你了，东西我会呈给圣上的。", "这是给你的奖励。"}, speaker::officer);
    notices::queueAlert("获得1份兼并文书");
    // Tested for equality, so the count passes this point once, at the fifth tribute.
    if (++game().JinGongrenwuCount == tributesForTreasureBowl)
        presentTreasureBowl();
    JianbingwenshuChange(1);
    game().JingongRenwuData.Finish = true;
}

} // namespace JingongWindowClass
