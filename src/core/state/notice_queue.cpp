/*
 * Alerts, dialogue pages and side messages are appended to lists in the session and the game.
 * Alerts and pages go to the back of session queues, and `remember` copies them into capped
 * histories in the game, except for questions, which skip that step. Side messages are filtered
 * for repeats, logged in the game and announced through a session event.
 */
#include "core/state/notice_queue.h"

#include "core/state/game_data.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <string>

namespace noticeQueue {

// Appends first and trims after: the 501st message pushes out the oldest, leaving 500.
void remember(std::vector<StringMap>& history, const StringMap& message) {
    constexpr std::size_t historyLength = 500;
    history.push_back(message);
    if (history.size() > historyLength)
        history.erase(history.begin());
}

// The yes/no flag is stored as text, capitalised here but lower-case in `pushPage`.
AlertRecord& pushAlert(std::string_view text, std::string_view greenButton, bool asks, std::string_view redButton) {
    AlertRecord& alert = session().notices.alertWindow.alertList.emplace_back();
    alert[alertKey::content] = text;
    alert[alertKey::button] = greenButton;
    alert[alertKey::DoubleButton] = asks ? "True" : "False";
    alert[alertKey::RedButtonText] = redButton;
    return alert;
}

void queueAlert(std::string_view text) {
    remember(game().alertRecord, pushAlert(text, "comfirm", false, "不执行"));
}

void queueQuestion(std::string_view text, std::string_view greenButton, std::string_view redButton) {
    pushAlert(text, greenButton, true, redButton);
}

// The scene is set after `queueAlert` has copied the alert into the history, so the copy there has
// none.
void queueIllustratedAlert(std::string_view text, std::string_view scene) {
    queueAlert(text);
    session().notices.alertWindow.alertList.back()[alertKey::scene] = scene;
}

void pushPage(std::string_view content, std::string_view button, std::string_view speakerId,
              std::optional<int> personId) {
    DialogueRecord& page = session().notices.peopleWindow.sayList.emplace_back();
    page[dialogueKey::content] = content;
    page[dialogueKey::button] = button;
    page[dialogueKey::peopleName] = speakerId;
    page[dialogueKey::Profile] = personId ? "true" : "false";
    // Without a person this is "0"; `Profile` tells that apart from a real id.
    page[dialogueKey::PeopleID] = std::to_string(personId.value_or(0));
    remember(game().peopleSayRecord, page);
}

void logSideMessage(std::string_view message, std::string_view targetCity) {
    // The whole text is compared, before truncation and regardless of the city.
    std::vector<std::string>& told = session().notices.NoRepeatMessage;
    if (std::ranges::find(told, message) != told.end())
        return;
    told.emplace_back(message);

    RecordList& log = game().sideWindowListNew;
    const Record entry = log.emplace_back();
    entry.set(sideMessage::date, game().date)
        .set(sideMessage::message, engine::utf8::truncate(message, sideWindowClass::longestMessage))
        .set(sideMessage::TargetCity, targetCity);
    session().events.emplace_back(event::SideMessageLogged{entry});
    if (std::ssize(log) > sideWindowClass::keptMessages)
        log.erase(log.begin());
}

} // namespace noticeQueue
