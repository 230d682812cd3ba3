#include "people/rules/appointments.h"

#include "core/rules/chronicle.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/platform/log.h"
#include "people/rules/living_family.h"
#include "people/rules/outside_work.h"
#include "people/rules/picker_modes.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"

#include <utility>

using changePeopleClass::putPeopleToNewState;
using engine::logInfo;

namespace {

/// The post that someone is about to leave. It has to be noted first: the move erases which branch they managed.
class FormerPost {
public:
    explicit FormerPost(const Record& holder)
        : state(holder.get(person::state)), city(FindClass::returnCityNameByZhangguiID(holder.get(person::ID), "")) {}

    /// ID 0 leaves the post vacant.
    void passTo(int id) const {
        if (state != "zhanggui")
            return putPeopleToNewState(id, state);
        std::string& branch = session().firm.currentCityName;
        const std::string shown = std::exchange(branch, city);
        logInfo("把SelfFirmWindowClass_2_0.currentCityName设为" + trans(branch));
        putPeopleToNewState(id, state);
        branch = shown;
        logInfo("把SelfFirmWindowClass_2_0.currentCityName设为恢复为" + trans(branch));
    }

private:
    std::string state;
    std::string city;
};

void recountHousehold() {
    timeAddOne::calWugongTotalIncome();
    dailyCostClass::recountMonthlyBalance();
}

void makeHead(const Record& heir) {
    const FormerPost former(heir);
    const int oldHead = game().bossID;
    changePeopleClass::ChangeBoss(heir.get(person::ID));
    former.passTo(oldHead);
}

void swapInto(const Record& someone, const PickerMode& mode) {
    // The general managers' posts can be vacated, but no longer filled.
    const bool isFilled = !mode.postLabel.empty();
    const std::string_view target = isFilled ? mode.post : "none";
    const int holder = isFilled ? holderOf(mode.type) : 0;
    const int id = someone.get(person::ID);
    const FormerPost former(someone);

    logInfo("无论如何，先把" + GetPeopleData::Name(someone) + " 设为" + trans(target));
    putPeopleToNewState(id, target);
    notices::queueProfileSpeech(randomElement(changePeopleClass::WordList), id);
    if (holder != 0)
        logInfo("目标岗位有人");
    former.passTo(holder);
    recountHousehold();
}

} // namespace

bool appoint(const Record& someone, choosePeopleTypeEnum post) {
    logInfo("选择的人物是" + GetPeopleData::Name(someone) + " 岗位是" + trans(someone.get(person::state)));
    if (!isAdult(someone)) {
        notices::alert("未满16岁不可任职");
        return false;
    }
    post == choosePeopleTypeEnum::Leader ? makeHead(someone) : swapInto(someone, pickerMode(post));
    return true;
}

void vacate(choosePeopleTypeEnum post) {
    if (post == choosePeopleTypeEnum::Leader)
        return;
    const int holder = holderOf(post);
    putPeopleToNewState(0, pickerMode(post).post);
    if (holder != 0)
        putPeopleToNewState(holder, "free");
    recountHousehold();
}

bool hire(const Record& recruit) {
    const int wage = recruit.get(person::salary);
    if (static_cast<float>(wage) > game().money) {
        notices::queueAlert("银两不足");
        notices::alert("至少需要先付一个月的工钱");
        return false;
    }
    toolClass::addMoney(-wage, moneyType::recruit);
    game().staffData.push_back(recruit);
    std::erase(session().people.staffList, game().staffData.back());
    peopleToolClass::addStory(game().staffData.back(), LanguageData::blankTrans() + trans("被招募"));
    dailyCostClass::recountMonthlyBalance();
    return true;
}

bool grantTreasure(const Record& item, const Record& receiver) {
    const Record lastHolder = BaowuWindowClass::holderOf(item);
    const Record exchanged = BaowuWindowClass::GetPeopleBaowu(receiver);
    if (exchanged == item) {
        notices::alert("这是当前宝物的持有人");
        return false;
    }
    BaowuWindowClass::give(item, receiver);
    if (!lastHolder.empty() && !exchanged.empty())
        BaowuWindowClass::give(exchanged, lastHolder);
    return true;
}
