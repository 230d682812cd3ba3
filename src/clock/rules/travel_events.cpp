/*
 * Counts travelling days and, on the sixtieth, lets an event befall the caravan. A roll chooses
 * between the good and the bad table, and the lucky charm has a say only over a bad event. The
 * chosen handler applies its change to the head's experience, the vehicles or the fatigue, and
 * queues a line about it. The queue is shown once at the end, so a new handler should queue its
 * text and leave the showing to `randomEventCheck`.
 */
#include "clock/rules/travel_events.h"

#include "clock/rules/event_wording.h"
#include "core/rules/caravan_data.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/experience.h"
#include "travel/rules/fatigue.h"
#include "travel/rules/vehicles.h"

#include <algorithm>

using notices::queueAlert;
using RandomClass::ReturnRangeRandomFloat;
using RandomClass::ReturnRangeRandomInt;
using toolClass::getRandomStringFromList;

namespace RandomEventClass_2_0 {
namespace {

constexpr int daysBetweenEvents = 60;
constexpr int badEventsInTen = 2;
// Compared with a roll from 1 to 100: 80 still averts the event, 81 lets it through.
constexpr int charmPercent = 80;

/// An attribute, and what may happen on the road to train it or set it back.
struct Attribute {
    std::string_view name;
    PeopleKeyEnum key;
    StringList gains;
    StringList losses;
};

// One entry is drawn for each experience event, and then one story from its gains or its losses,
// so both lists of an entry need at least one text.
const Attribute attributes[]{
    {"Tige",
     PeopleKeyEnum::BaseTige,
     {"你在帮忙搬运货物的过程中增强了体质。", "你在闲暇时刻也不忘锻炼身体。",
      "有一天你不慎落水，为了避免被鳄鱼咬到，拼命游泳。", "你遇到了山崖险地，攀爬悬崖挽救货物。",
      "你在某地集市看见胸口碎大锤表演，请教了精髓。"},
     {"你在某天吃坏了肚子，上吐下泻了好几天。", "你在某处喝到了不干净的井水，上吐下泻了好几天。"}},
    {"Zhili",
     PeopleKeyEnum::BaseZhili,
     {"你在某天深夜对着星空发呆，总结了人生中的经历。", "你在一个村口遇见了一位农村智者，进行了深入交流。",
      "你在路上捡到了一本神秘书籍，当晚就进行了仔细阅读。",
      "你在某处和人下起了围棋，经过了一天一夜的激战，终于战胜了对方。",
      "你经过某地的私塾，听见教书先生说了一段很有道理的哲学。"},
     {"你经商过于操劳，有一天大脑散热不足晕了过去，休息了一会才缓过来。",
      "你的马被一只飞奔过的野猪吓到，你从马上摔了下来，撞到了脑子。"}},
    {"Meili",
     PeopleKeyEnum::BaseMeili,
     {"有一天你心血来潮，给自己买了一些新衣服。", "你来到一处河边，趁着没人洗了个澡，神清气爽。",
      "一群鸭子在商队面前经过，你让众人停下为小动物让路。", "你在一次与他人的辩论中，用优雅的逻辑让对方心服口服。",
      "你在偶遇的一个理发匠那里学会了新的发式。"},
     {"你在某天起床时忘了洗漱，邋遢的样子被大家伙看见了。"}},
    {"Shangxue",
     PeopleKeyEnum::BaseShangxue,
     {"你在某地与当地商人沟通致富经验。", "你在某地和小贩就货物价格制定的底层逻辑展开了激烈的讨论。",
      "某天深夜你仔细研读了商学界的经典书籍。", "你在某处集市观察了一天一夜，发现了一些商业流通的奥秘。",
      "你参加了某处的商人交流大会，受益匪浅。"},
     {"你在旧书摊淘到了一本商学书籍，苦读了好几天，没想到居然是假的。"}},
    {"Wuyi",
     PeopleKeyEnum::BaseWuyi,
     {"你路过某地时，向当地武者请教了一些武艺知识。", "即使经商繁忙，你还是抽出了一点时间进行了功夫锻炼。",
      "商队遇到了突袭而来的野猪，你和商队成员们合力制服了它。", "你在某地看到了一场比武大会，观看的过程有所感悟。",
      "你路过某处的瀑布，经历了一场严苛的瀑布修行。"},
     {"你练习功夫时用力过猛，扭伤了腰。", "你练功时不小心把武功秘籍拿反了。",
      "你正在运功，一个小孩经过吓你一跳，扰乱了你的经脉。"}},
};

const StringList rests{
    "你路过一棵大树，让大家在凉爽的树荫下休息了一阵子。", "你带领商队经过某处时，路边有小孩高呼好帅，你感到非常开心。",
    "一只很可爱的猫咪经过你的身旁，你和它互动了一会。", "一只可爱的狗狗经过你的身旁，你和它玩了一阵子。",
    "你在某地休息时，喝到了非常清凉解渴的山泉水。"};
const StringList mishaps{"在半路遇到了狂风暴雨，商队狼狈地找地方避雨。",
                         "在半路遇到了祭典，村民们热情地邀请你参与，玩了一天一夜。",
                         "连续几个晚上都被老鼠吵醒，没有休息好。"};

// The sign of `change` has to agree with the list passed as `stories`: the same number goes to the
// head's experience and into the text behind the story.
void tellExperience(const Record& head, const Attribute& attribute, const StringList& stories, float change) {
    const std::string story = getRandomStringFromList(stories);
    GetPeopleData::GetEXP(head, attribute.key, change);
    queueAlert(trans(story) + experienceChangeText(attribute.name, change));
}

void gainExperience(const Record& head) {
    const Attribute attribute = randomElement(attributes);
    // The insight bonus is added to gains alone; a loss is the bare roll with its sign turned.
    tellExperience(head, attribute, attribute.gains, ReturnRangeRandomFloat(15, 35) + insightBonus(head));
}

void loseExperience(const Record& head) {
    const float amount = ReturnRangeRandomFloat(10, 25);
    const Attribute attribute = randomElement(attributes);
    tellExperience(head, attribute, attribute.losses, -amount);
}

// The story itself says whether the condition rises or falls, so the text gets the number without
// its sign: a change of -18 is told as 18, while the vehicles get -18.
void changeVehicles(std::string_view story, int change) {
    queueAlert(trans(story, {{"Value", std::abs(change)}}));
    ZaijuWindowClass::AllZaijuStatuValueChange(change);
}

void meetCraftsman(const Record&) {
    changeVehicles(
        "偶然路过的一位老爷爷，居然是有着多年载具修理经验的匠人。在他的帮助下，所有载具的状况提升了{Value}点",
        ReturnRangeRandomInt(10, 40));
}

void crossRoughRoad(const Record&) {
    changeVehicles("你经过非常颠簸和崎岖的某处路段，载具的状况全部减少了{Value}点", -ReturnRangeRandomInt(10, 25));
}

// `sign` is -1 to relieve fatigue and +1 to add to it. A roll of 25 with -1 gives -25, which goes
// to the fatigue and, sign included, to the text.
void changeFatigue(const StringList& stories, int sign) {
    const std::string story = getRandomStringFromList(stories);
    const int change = sign * ReturnRangeRandomInt(10, 40);
    playerMoveClass::PilaoChange(static_cast<float>(change));
    queueAlert(trans(story) + fatigueChangeText(change));
}

void rest(const Record&) {
    changeFatigue(rests, -1);
}

void sufferMishap(const Record&) {
    changeFatigue(mishaps, +1);
}

using Event = void (*)(const Record& head);
/// An event is as likely as it is often listed.
constexpr Event goodEvents[]{
    // Five of the seven entries train the head, so that is the usual good event; adding an entry
    // makes all the others rarer.
    gainExperience, gainExperience, gainExperience, gainExperience, gainExperience, meetCraftsman, rest};
constexpr Event badEvents[]{loseExperience, crossRoughRoad, sufferMishap};

/// Whether the lucky charm averts a bad event, which it then says.
bool XingyunfuCheck() {
    // Without the charm the check ends before the roll.
    if (!ownsProp(TeamPropEnum::Xingyunfu) || ReturnRangeRandomInt(1, 100) > charmPercent)
        return false;
    queueAlert("幸运符发挥了作用：一件本来要发生的坏事避开了");
    return true;
}

} // namespace

void randomEventCheck() {
    if (++session().run.stepCount % daysBetweenEvents != 0)
        return;

    const Record head = FindClass::FindPeopleWithID(game().bossID);
    // Rolls of 3 to 10 bring a good event. With 1 or 2 the charm is asked first, and only if it
    // does not help does a bad event follow.
    if (ReturnRangeRandomInt(1, 10) > badEventsInTen)
        randomElement(goodEvents)(head);
    else if (!XingyunfuCheck())
        randomElement(badEvents)(head);

    // Nothing shows if the event had nothing to tell.
    notices::showAlerts();
    // The count starts over after an averted event too, so the next one is again sixty days off.
    session().run.stepCount = 0;
}

} // namespace RandomEventClass_2_0
