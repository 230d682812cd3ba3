/*
 * Delivers the answer to a betrothal gift once its day has come. SongPinResult works on what
 * ComfirmSongPin stored: the day, the rate, the sum and the candidate. It ends in one of three
 * ways: candidate gone, refusal, or wed, which brings the spouse into the family; the first two
 * give the gift back. Words and alerts are queued along the way, and showDialogue starts showing
 * them at the end.
 */
#include "family/rules/wedding.h"

#include "core/rules/calendar.h"
#include "core/rules/chronicle.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/abilities.h"
#include "people/rules/births.h"
#include "people/rules/crew.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"

namespace meirenWindowClass {
namespace {

/// What a new spouse says on arriving.
constexpr std::array WordList{"愿我们从此同舟共济，白头到老。", "希望我们彼此都能珍惜这段姻缘，一起走下去。",
                              "接下来要开启新的生活了，还请多多指教。", "初次见面，余生还请多多指教。",
                              "我很喜欢这里，非常期待未来的日子。"};

void matchmakerSays(std::initializer_list<std::string_view> lines) {
    notices::queueSpeech(lines, speaker::matchmaker);
}

void refundGift() {
    toolClass::addMoney(game().songPinMoney, moneyType::returnPingJin);
}

void reportCandidateGone() {
    matchmakerSays({"老身带着送聘的回音回来了，可是......", "对方不知道为什么突然离家出走，找不到人了。",
                    "没有办法，下次要嫁娶时再来找我吧。"});
    refundGift();
}

void reportRefusal() {
    matchmakerSays({"很可惜，对方觉得这门婚事并不合适，聘金也退回来了。", "下次有婚事需求再来找老身吧。"});
    refundGift();
    notices::queueAlert(
        LanguageData::joinWords({trans("收回聘金"), toolClass::returnShortMoney(game().songPinMoney), trans("两")}));
}

void joinFamily(const Record& spouse) {
    GlobalFamilyClass::recalPeopleAblity(spouse);
    game().familyData.push_back(spouse);
    GlobalFamilyClass::addAlivePeople(spouse);
    generaPeopleClass::countFamilyTalent(spouse);
}

void wed(const Record& member) {
    // The family gets a copy of its own, apart from the candidate kept in marryPeople.
    const Record spouse = game().marryPeople.deepCopy();
    const std::string memberName = GetPeopleData::Name(game().willMarryPeople);
    const std::string spouseName = GetPeopleData::Name(spouse);
    matchmakerSays({"恭喜您，这门亲事对方答应了！"});
    notices::queueIllustratedAlert(trans("{A}和{B}成亲了", {{"A", memberName}, {"B", spouseName}}), "wedding");

    peopleToolClass::addStory(spouse, trans("和{A}成亲了(通过相亲加入家族)", {{"A", memberName}}));
    joinFamily(spouse);
    // Each holds the other's ID, and both links are set before the relations are worked out.
    member.set(person::coupleID, spouse.get(person::ID));
    spouse.set(person::coupleID, member.get(person::ID));
    peopleToolClass::addStory(member, trans("和{B}成亲了", {{"B", spouseName}}));
    calRelationClass::calRelation();
    peopleChangeWindowClass::CalTeamFunc();

    notices::queueProfileSpeech(randomElement(WordList), spouse.get(person::ID));
    // SongPinResult opens the alerts after the matchmaker's words; this opens the dialogue again
    // after them, for the spouse's greeting.
    notices::afterAlerts(AfterAlert::openDialogue);
    session().events.emplace_back(event::TutorialStepTaken{TutorialRecordEnum::Chengqin});
}

} // namespace

void SongPinResult(int date) {
    // With no gift on its way, as after its answer, there is nothing to answer and nothing to give back.
    if (game().songPinDate == dateTextClass::noDate || game().songPinDate > date)
        return;
    // Cleared before the answer is worked out, so one gift gets one answer and a later call
    // returns at once.
    game().songPinDate = dateTextClass::noDate;
    // A rate of 75 accepts draws from 0 to 75.
    const bool accepts = engine::randomInt(0, 101) <= game().songPinRate;

    if (game().marryPeople.empty()) {
        reportCandidateGone();
    } else {
        matchmakerSays({"老身带着送聘的回音回来了"});
        // The suitor may have died, or been expelled, while the answer was on its way.
        const Record member = findRecord(game().familyData, person::ID, game().willMarryPeople.get(person::ID));
        // An accepted match still ends as a refusal, gift returned, if the suitor is no longer in
        // the family or alive.
        accepts && !member.empty() && !member.get(person::dead) ? wed(member) : reportRefusal();
        notices::afterDialogue(AfterDialogue::openAlerts);
    }
    notices::showDialogue();
}

} // namespace meirenWindowClass
