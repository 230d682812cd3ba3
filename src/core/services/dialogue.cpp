/*
 * Turns speech into queued pages and walks through them one at a time. The say functions all end
 * in enqueue; the window takes pages with takeNextPage, and closePage opens the next one or, once
 * sayList is empty, resolves the stored afterPeopleSay code. That code leads to the alerts, back
 * to play, or to the caller as a return value.
 */
#include "core/services/dialogue.h"

#include "core/services/alerts.h"
#include "core/services/message_queue.h"
#include "core/state/notice_queue.h"
#include "core/state/session.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace peopleWindowClass {
namespace {

void enqueue(std::string_view text, std::string_view button, std::string_view name, std::optional<int> personId,
             bool needSplit) {
    // Both branches give a vector of strings, so an unsplit text is a single page, queued as it
    // stands.
    for (const std::string& content : needSplit ? TextSplit::dialoguePages(text) : std::vector{std::string(text)})
        noticeQueue::pushPage(content, button, name, personId);
}

/// Goes on to the alerts, or back to play; or returns the follow-up that leads elsewhere.
std::optional<AfterDialogue> followUp(AfterDialogue code) {
    // A request for alerts with none queued and none in progress goes to leaveMessages instead,
    // since openAlertWindow does nothing on an empty list and the messages would not be left.
    if (code == AfterDialogue::openAlerts &&
        (!session().notices.alertWindow.alertList.empty() || session().notices.alertWindow.InAlert))
        alertWindowClass::openAlertWindow(session().notices.peopleWindow.oldPause);
    else if (code == AfterDialogue::none || code == AfterDialogue::openAlerts)
        leaveMessages();
    else
        return code;
    return std::nullopt;
}

} // namespace

void addNewPeopleSay(std::string_view text, std::string_view peopleName, std::string_view button, bool needSplit) {
    enqueue(text, button, peopleName, std::nullopt, needSplit);
}

void addNewPeopleSay(std::initializer_list<std::string_view> texts, std::string_view peopleName) {
    for (const std::string_view text : texts)
        addNewPeopleSay(text, peopleName);
}

void AddNewProfileSay(std::string_view text, int PeopleID, std::string_view button, bool needSplit) {
    enqueue(text, button, "none", PeopleID, needSplit);
}

void openPeopleWindow(bool changeOldPause) {
    messageQueue::showWindow("peopleWindow", session().notices.peopleWindow.oldPause, changeOldPause);
}

std::optional<AfterDialogue> closePage() {
    if (!session().notices.peopleWindow.CanClose)
        return std::nullopt;
    windowManagerClass::FindWindowByName("peopleWindow").hide();
    if (session().notices.peopleWindow.sayList.empty())
        return followUp(std::exchange(session().notices.peopleWindow.afterPeopleSay, AfterDialogue::none));
    // With false, oldPause can stay true or turn false but never rises between pages, so a pause
    // that began during the speech is not taken for an earlier one.
    openPeopleWindow(false);
    return std::nullopt;
}

const DialogueRecord& takeNextPage() {
    session().notices.peopleWindow.lastPage = session().notices.peopleWindow.sayList.at(0);
    session().notices.peopleWindow.sayList.erase(session().notices.peopleWindow.sayList.begin());
    return session().notices.peopleWindow.lastPage;
}

void showLastPageAgain() {
    session().notices.peopleWindow.sayList.insert(session().notices.peopleWindow.sayList.begin(),
                                                  session().notices.peopleWindow.lastPage);
    openPeopleWindow(false);
}

} // namespace peopleWindowClass
