#include "core/services/dialogue.h"

#include "core/hooks.h"
#include "core/services/alerts.h"
#include "core/services/message_queue.h"
#include "core/services/texts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace peopleWindowClass {
namespace {

// Pages are measured alike in every language.
constexpr float pageFontSize = 46;
constexpr float pageWidth = 1700;
constexpr int pageLines = 2;

DialogueRecord lastPage;

std::vector<std::string> pagesOf(std::string_view text) {
    std::vector<std::string> pages = TextSplit::Split(trans(text), pageFontSize, pageWidth, pageLines);
    std::ranges::reverse(pages);
    return pages;
}

void enqueue(std::string_view text, std::string_view button, std::string_view name, std::optional<int> personId,
             bool needSplit) {
    for (const std::string& content : needSplit ? pagesOf(text) : std::vector{std::string(text)}) {
        DialogueRecord& page = sayList.emplace_back();
        page[dialogueKey::content] = content;
        page[dialogueKey::button] = button;
        page[dialogueKey::peopleName] = name;
        page[dialogueKey::Profile] = personId ? "true" : "false";
        page[dialogueKey::PeopleID] = std::to_string(personId.value_or(0));
        messageQueue::remember(game().peopleSayRecord, page);
    }
}

void runFollowUp(AfterDialogue code) {
    if (code == AfterDialogue::openAlerts && (!alertWindowClass::alertList.empty() || alertWindowClass::InAlert))
        alertWindowClass::openAlertWindow(oldPause);
    else if (const auto handler = hooks::afterDialogue.find(code); handler != hooks::afterDialogue.end())
        handler->second();
    else
        leaveMessages();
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
    messageQueue::showWindow("peopleWindow", oldPause, changeOldPause);
}

void closePeopleWindow() {
    if (!CanClose)
        return;
    windowManagerClass::FindWindowByName("peopleWindow").hide();
    if (sayList.empty())
        runFollowUp(std::exchange(afterPeopleSay, AfterDialogue::none));
    else
        openPeopleWindow(false);
}

const DialogueRecord& takeNextPage() {
    lastPage = sayList.at(0);
    sayList.erase(sayList.begin());
    return lastPage;
}

void showLastPageAgain() {
    sayList.insert(sayList.begin(), lastPage);
    openPeopleWindow(false);
}

} // namespace peopleWindowClass
