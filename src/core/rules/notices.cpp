/*
 * Fills the queue of notices and asks for them to be shown. Queueing and showing are separate
 * steps: the queue functions only store, while showAlerts and showDialogue add an event to the
 * session, so queue everything first and then show it once. What is to follow a window is kept as
 * a code in the session.
 */
#include "core/rules/notices.h"

#include "core/services/text_split.h"
#include "core/state/game_data.h"
#include "core/state/notice_queue.h"
#include "core/state/session.h"

#include <optional>
#include <string>
#include <vector>

namespace notices {
namespace {

// Each page carries the same button and speaker. Without needSplit the whole text becomes one
// page, however long.
void queuePages(std::string_view text, std::string_view button, std::string_view speakerId, std::optional<int> personId,
                bool needSplit) {
    for (const std::string& content : needSplit ? TextSplit::dialoguePages(text) : std::vector{std::string(text)})
        noticeQueue::pushPage(content, button, speakerId, personId);
}

} // namespace

void queueAlert(std::string_view text) {
    noticeQueue::queueAlert(text);
}

void queueQuestion(std::string_view text, std::string_view greenButton, std::string_view redButton) {
    noticeQueue::queueQuestion(text, greenButton, redButton);
}

void queueIllustratedAlert(std::string_view text, std::string_view scene) {
    noticeQueue::queueIllustratedAlert(text, scene);
}

void showAlerts(bool changeOldPause) {
    session().events.emplace_back(event::ShowAlerts{changeOldPause});
}

void alert(std::string_view text) {
    queueAlert(text);
    showAlerts();
}

void refuse(const Refusal& refusal) {
    alert(refusal.text);
}

// One code is held, so a later call replaces an earlier one.
void afterAlerts(AfterAlert code) {
    session().notices.alertWindow.afterAlert = code;
}

void queueSpeech(std::string_view text, std::string_view speakerId, std::string_view button, bool needSplit) {
    queuePages(text, button, speakerId, std::nullopt, needSplit);
}

// Each text is split into pages by itself, so no page mixes two texts.
void queueSpeech(std::initializer_list<std::string_view> texts, std::string_view speakerId) {
    for (const std::string_view text : texts)
        queueSpeech(text, speakerId);
}

void queueProfileSpeech(std::string_view text, int personId, std::string_view button, bool needSplit) {
    queuePages(text, button, "none", personId, needSplit);
}

void showDialogue(bool changeOldPause) {
    session().events.emplace_back(event::ShowDialogue{changeOldPause});
}

void awaitAnswer() {
    session().clock.answerAwaited = true;
}

// Holds a single code too; the rescue from debt uses it to have its alert opened after the speech.
void afterDialogue(AfterDialogue code) {
    session().notices.peopleWindow.afterPeopleSay = code;
}

void sideMessage(std::string_view message, std::string_view targetCity) {
    noticeQueue::logSideMessage(message, targetCity);
}

} // namespace notices
