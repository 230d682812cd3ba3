#include "people/windows/picker_choice.h"

#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "family/rules/matchmaking.h"
#include "family/windows/matchmaker_windows.h"
#include "firm/rules/managers.h"
#include "people/rules/appointments.h"
#include "people/rules/picker_modes.h"
#include "people/rules/picker_state.h"
#include "people/rules/posts.h"
#include "people/windows/swap_confirmation.h"

#include <utility>

namespace choosePeopleWindowClass {
namespace {

using engine::Object;
using enum choosePeopleTypeEnum;

/// The clock may have run since the row was pressed, and the person may have died or left.
bool isSelectionLost(Object picker) {
    choosePeople = FindClass::FindPeopleWithID(choosePeople.get(person::ID));
    if (!choosePeople.empty() && !choosePeople.get(person::dead))
        return false;
    choosePeople = {};
    Refresh(picker);
    return true;
}

void leavePicker() {
    backButtonClass::backButtonStatic();
    UIClass::RefreshUITopRight();
}

/// Alerts first, then dialogue.
void showQueuedMessages() {
    const bool hasPages = !session().notices.peopleWindow.sayList.empty();
    if (!session().notices.alertWindow.alertList.empty()) {
        if (hasPages)
            session().notices.alertWindow.afterAlert = AfterAlert::openDialogue;
        alertWindowClass::openAlertWindow();
    } else if (hasPages) {
        peopleWindowClass::openPeopleWindow();
    }
}

void askAboutSwap(Object picker, int holder, std::string postLabel) {
    if (choosePeopleType == chooseFirmZhangGui)
        postLabel = trans(session().firm.currentCityName) + LanguageData::blankTrans() + postLabel;
    const Record holderData = FindClass::FindPeopleWithID(holder);
    comfirmWindowClass::choosePeopleName = GetPeopleData::Name(choosePeople);
    comfirmWindowClass::choosePeopleState = stateText(choosePeople);
    comfirmWindowClass::targetWorkPeopleName = GetPeopleData::Name(holderData);
    comfirmWindowClass::targetState = std::move(postLabel);
    // One who can take no post, such as a head who has died, makes way but takes none: the post left stays vacant.
    comfirmWindowClass::targetWorkPeopleNewState =
        canTakePost(holderData) ? comfirmWindowClass::choosePeopleState : trans("无");
    windowManagerClass::onlyOpenNewWindow(picker["comfirmWindow"]);
}

void offerPost(Object picker) {
    const std::string_view label = choosePeopleType == Leader ? "家主" : pickerMode().postLabel;
    const int holder = label.empty() ? 0 : holderOf(choosePeopleType);
    if (holder == choosePeople.get(person::ID))
        return showAlert("这是当前人员");
    holder == 0 ? chooseButtonFunc(picker) : askAboutSwap(picker, holder, trans(label));
}

void FinishZhaomu(Object picker) {
    if (!hire(choosePeople))
        return;
    choosePeople = {};
    Refresh(picker);
}

void grantChosenTreasure() {
    if (grantTreasure(WillGiveBaowu, choosePeople))
        leavePicker();
}

/// Every window closes on the matchmaker's word, and the pointer at her button has done its work.
void sendBetrothalGift(const Record& candidate) {
    ComfirmSongPin(candidate);
    closeButtonClass::closeButtonFuncStatic();
    peopleWindowClass::openPeopleWindow();
    if (const Object windows = windowManagerClass::windowFatherNode())
        toolClass::destoryFinger(windows["familyIndexWindow/menu/meirenButton"]);
}

} // namespace

void preChooseButtonFunc(Object picker) {
    if (isSelectionLost(picker))
        return;
    switch (choosePeopleType) {
    case ZhaomuGugong:
        return FinishZhaomu(picker);
    case ChooseMarry:
        return beginMatchmaking(picker, choosePeople);
    case MarryResult:
        return sendBetrothalGift(choosePeople);
    case ShouyuBaowu:
        return grantChosenTreasure();
    default:
        return offerPost(picker);
    }
}

void chooseButtonFunc(Object picker) {
    backButtonClass::dismissWindow(picker["comfirmWindow"]);
    if (isSelectionLost(picker) || !appoint(choosePeople, choosePeopleType))
        return;
    // The picker that a head's death opens refuses Back until an heir is chosen, and is left at once when one is.
    if (!CanBack) {
        CanBack = true;
        backButtonClass::RemoveForbidWindow(picker.name());
    }
    leavePicker();
    showQueuedMessages();
}

void removeButtonFunc() {
    vacate(choosePeopleType);
    backButtonClass::backButtonStatic();
}

} // namespace choosePeopleWindowClass
