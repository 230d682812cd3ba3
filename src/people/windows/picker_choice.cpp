/*
 * Carries out what the picker's buttons ask for the selected person. preChooseButtonFunc()
 * branches on the mode to hiring, a callback, a treasure grant or a post. A free post goes
 * directly to chooseButtonFunc(), while a held one first raises the swap question, whose
 * confirmation leads there too. choosePeople is the picker's own selection passed by reference, so
 * clearing it here clears it in the window.
 */
#include "people/windows/picker_choice.h"

#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "firm/rules/managers.h"
#include "people/rules/appointments.h"
#include "people/rules/picker_modes.h"
#include "people/rules/posts.h"
#include "people/windows/swap_confirmation.h"

#include <utility>

namespace choosePeopleWindowClass {
namespace {

using engine::Object;
using enum choosePeopleTypeEnum;

/// The clock may have run since the row was pressed, and the person may have died or left.
bool isSelectionLost(Object picker, Record& choosePeople) {
    // Looks the person up afresh by ID instead of relying on the held record. A failed check
    // empties the caller's selection and refreshes the picker, so the caller has only to return.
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

void askAboutSwap(Object picker, const PickerArgs& args, const Record& choosePeople, int holder,
                  std::string postLabel) {
    if (args.choosePeopleType == chooseFirmZhangGui)
        postLabel = trans(session().firm.currentCityName) + LanguageData::blankTrans() + postLabel;
    const Record holderData = FindClass::FindPeopleWithID(holder);
    // makesWayTo copies this text, so it has to be built before leaves is moved away below. When
    // canTakePost() allows it, the holder is shown taking over the chosen person's present place.
    std::string leaves = stateText(choosePeople);
    // One who can take no post, such as a head who has died, makes way but takes none: the post left stays vacant.
    std::string makesWayTo = canTakePost(holderData) ? leaves : trans("无");
    comfirmWindowClass::open(picker["comfirmWindow"], {.choosePeopleName = GetPeopleData::Name(choosePeople),
                                                       .choosePeopleState = std::move(leaves),
                                                       .targetWorkPeopleName = GetPeopleData::Name(holderData),
                                                       .targetState = std::move(postLabel),
                                                       .targetWorkPeopleNewState = std::move(makesWayTo)});
}

void offerPost(Object picker, const PickerArgs& args, Record& choosePeople) {
    const choosePeopleTypeEnum post = args.choosePeopleType;
    const std::string_view label = post == Leader ? "家主" : pickerMode(post).postLabel;
    // A mode without a label counts as having no holder. With holder 7, choosing 7 only raises an
    // alert and choosing 9 asks about the swap; holder 0 goes to the appointment at once.
    const int holder = label.empty() ? 0 : holderOf(post);
    if (holder == choosePeople.get(person::ID))
        return showAlert("这是当前人员");
    holder == 0 ? chooseButtonFunc(picker, args, choosePeople)
                : askAboutSwap(picker, args, choosePeople, holder, trans(label));
}

void FinishZhaomu(Object picker, Record& choosePeople) {
    // A failed hire keeps the selection; a successful one drops it and leaves the picker open for
    // the next.
    if (!hire(choosePeople))
        return;
    choosePeople = {};
    Refresh(picker);
}

void grantChosenTreasure(const PickerArgs& args, const Record& choosePeople) {
    if (grantTreasure(args.WillGiveBaowu, choosePeople))
        leavePicker();
}

} // namespace

void preChooseButtonFunc(Object picker, const PickerArgs& args, Record& choosePeople) {
    if (isSelectionLost(picker, choosePeople))
        return;
    switch (args.choosePeopleType) {
    case ZhaomuGugong:
        return FinishZhaomu(picker, choosePeople);
    case ChooseMarry:
    case MarryResult:
        // The callback gets a Record of its own because it may clear the selection that
        // choosePeople refers to.
        if (args.onChosen)
            args.onChosen(picker, Record(choosePeople));
        return;
    case ShouyuBaowu:
        return grantChosenTreasure(args, choosePeople);
    default:
        return offerPost(picker, args, choosePeople);
    }
}

void chooseButtonFunc(Object picker, const PickerArgs& args, Record& choosePeople) {
    backButtonClass::dismissWindow(picker["comfirmWindow"]);
    // The selection is checked a second time because the swap question may have stood open since
    // the first check. A lost person or a failed appointment leaves the picker open.
    if (isSelectionLost(picker, choosePeople) || !appoint(choosePeople, args.choosePeopleType))
        return;
    // The picker that a head's death opens refuses Back until an heir is chosen, and is left at once when one is.
    if (!session().people.CanBack) {
        session().people.CanBack = true;
        backButtonClass::RemoveForbidWindow(picker.name());
    }
    leavePicker();
    showQueuedMessages();
}

void removeButtonFunc(const PickerArgs& args) {
    vacate(args.choosePeopleType);
    backButtonClass::backButtonStatic();
}

} // namespace choosePeopleWindowClass
