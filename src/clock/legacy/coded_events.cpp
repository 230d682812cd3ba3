/*
 * Builds the city events that are written in code: a question and two options, each with a button,
 * a label and steps. Small makers such as pay, fame and learn return steps that do nothing until
 * the option is taken, and option() bundles them into one call. codedEvent() looks a code up in a
 * table of builders and hands the builder the current title, from which some events work out costs
 * and gains.
 */
#include "clock/legacy/coded_events.h"

#include "core/rules/caravan_data.h"
#include "core/rules/chronicle.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "family/rules/mansion.h"
#include "market/rules/cargo.h"
#include "people/rules/abilities.h"
#include "travel/rules/move_speed.h"

#include <algorithm>
#include <fmt/format.h>

using LanguageData::joinWords;
using toolClass::returnShortMoney;

// Keeps the ability between 0 and the limit that the home level gives: with a limit of 20, 19
// raised by 3 ends at 20, and 0 lowered by 1 stays 0. The limit is read at each call, so it
// follows the home's level.
void RandomEventClass::childAblityAdd(const Record& randomChild, Key<int> ablityName, int changeValue) {
    const int most = returnFamilyMaxScaleClass::returnAttributeMax(game().homeLv);
    randomChild.set(ablityName, std::clamp(randomChild.get(ablityName) + changeValue, 0, most));
}

namespace {

// An option is a list of steps, taken in order.
using Step = std::function<void()>;

// Pairs the record key that is changed with the word shown for it.
struct Ability {
    Key<int> key;
    std::string_view word;
};

constexpr Ability charm{Key<int>{"basemeili"}, "魅力"};
constexpr Ability eloquence{Key<int>{"basekoucai"}, "口才"};
constexpr Ability management{Key<int>{"baseguanli"}, "管理"};

// Looked up anew at each call, so a step acts on whoever is the head when it runs.
Record head() {
    return FindClass::FindPeopleWithID(game().bossID);
}

// The step keeps its own copy of the text, since it runs after this function has returned. Texts
// put together while the event is built can therefore be passed in.
Step alert(std::string text) {
    return [=] { alertWindowClass::addNewAlert(text); };
}

Step pay(int amount) {
    return [=] { toolClass::addMoney(-amount, moneyType::randomEvent); };
}

// Only a view of the story is kept, so it must point at text that outlives the step, such as a
// literal. The gain is put after the story, which is why the stories passed in end with a plus
// sign.
Step fame(int gain, std::string_view story) {
    return [=] {
        fameClass::changeFame(gain);
        alertWindowClass::addNewAlert(joinWords({trans(story), std::to_string(gain)}));
    };
}

/// A lesson that changes an ability by a point, and goes into the head's life story.
Step learn(Ability ability, int change, std::string story) {
    // The alert's story names the change itself, so another value needs another text. In the life
    // story the figure is written by the format, which puts a sign in both directions, +1 or -1.
    return [=] {
        RandomEventClass::childAblityAdd(head(), ability.key, change);
        alertWindowClass::addNewAlert(story);
        peopleToolClass::addStory(head(), fmt::format("{},{}{:+}", trans("做了命运抉择"), trans(ability.word), change));
    };
}

Step spouse(int change) {
    return [=] {
        const int coupleID = GetPeopleData::coupleID(head());
        // 0 stands for no spouse: neither affinity nor alert follows, and the option's other steps
        // still run.
        if (coupleID == 0)
            return;
        GlobalFamilyClass::ChangePersonAffinity(coupleID, change);
        alertWindowClass::addNewAlert(fmt::format("{}{:+}", joinWords({trans("配偶"), trans("好感度")}), change));
    };
}

/// A gift of one of the first `kinds` goods of the market, told as `before`, the gift, and `after` if there is one.
Step goods(int kinds, int fewest, int most, std::string_view before, std::optional<std::string_view> after = {}) {
    return [=] {
        // The city and its market are read when the step runs, not when the event is built. The
        // list is held in a variable because the span below only points into it.
        const RecordList market = dataToolClass::findCityData(session().map.currentCityName).get(city::goods);
        // Narrows the choice if the city lists fewer goods than asked for: with kinds at 3 and 2
        // goods listed, the pick is between those 2.
        const std::span first(market.data(), std::min(market.size(), static_cast<std::size_t>(kinds)));
        const std::string good = randomElement(first).get(cityGood::goodName);
        // The 1 is added so that the largest count can come up too: 5 and 10 give 5 to 10 pieces.
        const int count = engine::randomInt(fewest, most + 1);
        dataToolClass::changePlayerGoodsData(good, count, 0);
        const std::string gift = joinWords({trans(before), std::to_string(count), trans(good)});
        alertWindowClass::addNewAlert(after ? joinWords({gift, trans(*after)}) : gift);
    };
}

// Stores a date, not a length: on day 100, 30 days give 130. A second speed-up replaces the date
// instead of adding to it. slowDown keeps a date of its own, so neither overwrites the other.
Step speedUp(int days) {
    return [=] { game().addSpeedTemp = game().date + days; };
}

Step slowDown(int days) {
    return [=] { game().minusSpeedTemp = game().date + days; };
}

// Button and label are translated now, while the steps wait until the option is taken. The list is
// moved into the function, which owns it from then on.
CodedEvent::Option option(std::string_view button, std::string_view label, std::vector<Step> steps) {
    return {trans(button), trans(label), [steps = std::move(steps)] {
                for (const Step& step : steps)
                    step();
            }};
}

CodedEvent famine(int title) {
    // At title 2 the cost is 40000 and the fame gained is 16. The question, the label and the
    // payment all use this one value.
    const int cost = 10000 * title + 20000;
    const std::string rate = fill("{Value}", {{"Value", 100 * ChooseEventWindow_2_0::addSpeedTemp}});
    CodedEvent event{
        trans("一群村民食不果腹，饿晕了过去") + "\n" + trans("在此经过的你") + "\n" +
            joinWords({trans("要花费(救助)"), returnShortMoney(cost), trans("两银子要伸出援手吗？")}),
        option("帮 忙", "商誉增加", {pay(cost), fame(8 + 4 * title, "你慷慨解囊，村民们都非常感谢你，商誉+")}),
        option("开 溜", "移动速度提升",
               {speedUp(30),
                alert(joinWords({trans("你担心节外生枝，赶紧脚底抹油地跑了*n移动速度提升"), rate, trans("% 30天")}))})};
    // Added afterwards because option() translates its label as one fixed text, and this line
    // holds a figure.
    event.a.label.insert(0, joinWords({trans("花费"), returnShortMoney(cost), trans("两")}) + "\n");
    return event;
}

// The title goes unused here, but the parameter has to stay for the function to fit the table of
// events.
CodedEvent quarrel(int) {
    return {trans("老张卖货要吆喝似乎无可厚非*n老王觉得太吵了好像也有点道理......"),
            option("支持老张", "获得随机商品", {goods(3, 5, 10, "老张感谢你的支持，送给了你")}),
            option("支持老王", "魅力增加", {learn(charm, +1, "老王对你的判断赞赏有加，魅力+1")})};
}

CodedEvent slander(int) {
    return {
        trans("我们的商号被人诬陷经营假货*n是要努力解释，消除顾客疑虑？*n还是加强管理，从源头防止再被陷害？"),
        option("努力解释", "口才增加", {learn(eloquence, +1, "你凭借三寸不烂之舌，跟顾客解释清楚了来龙去脉，口才+1")}),
        option("加强管理", "管理增加",
               {learn(management, +1, "你重新加强了商号的管理，查缺制度漏洞，用实力重新获得了顾客信赖，管理+1")})};
}

CodedEvent fire(int title) {
    // At title 2 this is 160000, four times the cost of the famine for the same 16 fame.
    const int cost = 40000 * title + 80000;
    return {joinWords({trans("此地昨晚发生了火灾*n是否要帮助官府*n出资"), returnShortMoney(cost), trans("两重建？")}),
            option("出 资", "商誉增加",
                   {pay(cost), fame(8 + 4 * title, "在你的帮助下，倒塌的建筑物很快得到了修复，商誉+")}),
            option("不出资", "无事发生", {alert("你并不想帮忙，转身走开，无事发生")})};
}

std::string outingQuestion() {
    // Any value other than male gets the second wording.
    return trans(GetPeopleData::Gender(head()) == "male" ? "你回到家中*n考虑带娘子去哪里玩呢？"
                                                         : "你回到家中*n考虑陪相公去哪里玩呢？");
}

CodedEvent dayOut(int) {
    return {outingQuestion(),
            option("集 市", "魅力减少",
                   {learn(charm, -1,
                          joinWords({trans("你来到集市后职业病又犯了，不断地跟人砍价，冷落了配偶，魅力-"), "1"})),
                    spouse(-2)}),
            option("湖 边", "魅力增加",
                   {learn(charm, +1, "你们来到落英缤纷的湖边泛舟，度过了美好的一天，魅力+1"), spouse(+2)})};
}

CodedEvent eveningOut(int title) {
    // At title 2 this is 60000. The alert is put together from the same value that pay() takes, so
    // the sum told is the sum paid.
    const int cost = 15000 * title + 30000;
    const std::string spree =
        joinWords({trans("你们来到布庄大肆采购，花费了"), returnShortMoney(cost), trans("两，兴高采烈地回家了")});
    return {outingQuestion(),
            option("酒 楼", "口才增加",
                   {learn(eloquence, +1, "你来到酒楼，有人抢了你预订的位子，你叫来老板理论，成功要回位子，口才+1"),
                    spouse(+2)}),
            option("布 庄", "破费", {pay(cost), alert(spree), spouse(+4)})};
}

// Helping costs no money here and brings less fame than the paid events: 8 at title 2.
CodedEvent harvest(int title) {
    return {
        trans("这里收庄稼缺人*n你要安排商队帮忙吗？"),
        option("帮 忙", "商誉增加", {fame(4 + 2 * title, "指挥商队帮当地人收了庄稼，商誉+")}),
        option("不 帮", "管理增加", {learn(management, +1, "你婉拒了村民的请求，要求商队保持队形继续前进，管理+1")})};
}

// Shared by the two events whose kind choice ends in the same way.
Step goodDeed() {
    return learn(charm, +1, "做了一件好事，神清气爽，魅力+1");
}

CodedEvent forgottenWares(int) {
    return {trans("有摊贩收摊时遗漏了商品没有收走*n你要上前告知吗？"), option("上前告知", "魅力增加", {goodDeed()}),
            option("据为己有", "获得随机商品", {goods(3, 2, 4, "你顺手牵羊，拿了", "顺手牵羊2")})};
}

CodedEvent gooseAndDuck(int) {
    return {trans("是帮助大鹅欺负鸭子还是帮助鸭子对抗大鹅？"), option("帮助鸭子", "魅力增加", {goodDeed()}),
            option("帮助大鹅", "魅力减少",
                   {learn(charm, -1, "大鹅欺负完鸭子转过头来开始追你，慌乱之中你被大鹅啄伤,魅力-1")})};
}

CodedEvent::Option leaveMushrooms() {
    return option("不买", "无事发生", {alert("你觉得蘑菇可能有问题，转身走开，无事发生")});
}

// The text promises 30 days, the number that slowDown gets. The two have to be changed together,
// as in the other events whose texts name days or a sum.
CodedEvent redMushrooms(int) {
    return {trans("你在集市上看到有人在卖蘑菇*n红彤彤的看上去很诱人*n要不要买回去和大家一起分享？"),
            option("买回去", "移动速度降低",
                   {slowDown(30), alert("大家晚饭时吃了蘑菇之后上吐下泻，商队行进速度减少25%持续30天")}),
            leaveMushrooms()};
}

CodedEvent blackMushrooms(int) {
    return {trans("你在集市上看到有人在卖蘑菇*n但是黑漆漆的不太好看*n要不要买回去和大家一起分享？"),
            option("买回去", "移动速度提升",
                   {speedUp(30), alert("蘑菇异常美味，大家吃完士气大振，商队行进速度增加25%持续30天")}),
            leaveMushrooms()};
}

CodedEvent lostLedger(int) {
    return {
        trans("你不小心将账本掉入河中*n这时一位老人走了过来*n问你掉落的是金账本还是银账本*n是否要和老人说实话？"),
        option("说实话", "管理增加",
               {learn(management, +1,
                      "你告诉老人自己掉的是普通账本，老人说诚实的人应该得到奖励，他把手一挥，往你身上施了法，管理+1")}),
        option(
            "不说实话", "魅力减少",
            {learn(charm, -1, "你告诉老人自己丢的是金账本，老人摇摇头转身走开了，你幼稚的行为被大家所嘲笑，魅力-1")})};
}

CodedEvent dogThief(int) {
    return {trans("你看到一名灰衣男子在偷邻居家的狗*n是否要揭发灰衣男子？"),
            option("揭发", "魅力增加", {learn(charm, +1, "你见义勇为的行为得到了大家的称赞，魅力+1")}),
            option("不揭发", "获得随机商品", {goods(2, 1, 3, "为了表示感谢，灰衣男子赠送了你")})};
}

// The 500 in the text and the 500 in pay() are separate figures and must match, and so must the
// days.
CodedEvent dinner(int) {
    return {trans("是否要请大家在酒楼吃一顿饭？"),
            option("是", "移动速度提升",
                   {speedUp(30), alert("花了500两请大家吃饭,商队士气高涨，商队行进速度增加25%持续30天"), pay(500)}),
            option("否", "移动速度降低", {slowDown(15), alert("商队士气低迷，商队行进速度减少25%持续15天")})};
}

// The position is the event's code: fire is 3 and dinner, the last, is 13. Removing or moving an
// entry makes codes stand for other events, so new ones belong at the end.
constexpr CodedEvent (*events[])(int title){famine,         quarrel,    slander,        fire,         dayOut,
                                            eveningOut,     harvest,    forgottenWares, gooseAndDuck, redMushrooms,
                                            blackMushrooms, lostLedger, dogThief,       dinner};

} // namespace

std::optional<CodedEvent> codedEvent(int code) {
    // std::ssize is signed, so an int code compares with it correctly. Negative codes are turned
    // away before they could index the table.
    if (code < 0 || code >= std::ssize(events))
        return std::nullopt;
    // Built anew on each call, so costs and gains follow the title held at this moment.
    return events[code](game().title);
}
