#include "core/rules/notices.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/side_messages.h"
#include "core/state/game_data.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace notices {

void queueAlert(std::string_view text) {
    alertWindowClass::addNewAlert(text);
}

void queueQuestion(std::string_view text, std::string_view greenButton, std::string_view redButton) {
    alertWindowClass::addNewAlert(text, greenButton, redButton);
}

void queueIllustratedAlert(std::string_view text, std::string_view scene) {
    alertWindowClass::addIllustratedAlert(text, scene);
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

void afterAlerts(AfterAlert code) {
    alertWindowClass::afterAlert = code;
}

void queueSpeech(std::string_view text, std::string_view speakerId, std::string_view button, bool needSplit) {
    peopleWindowClass::addNewPeopleSay(text, speakerId, button, needSplit);
}

void queueSpeech(std::initializer_list<std::string_view> texts, std::string_view speakerId) {
    peopleWindowClass::addNewPeopleSay(texts, speakerId);
}

void queueProfileSpeech(std::string_view text, int personId, std::string_view button, bool needSplit) {
    peopleWindowClass::AddNewProfileSay(text, personId, button, needSplit);
}

void showDialogue(bool changeOldPause) {
    session().events.emplace_back(event::ShowDialogue{changeOldPause});
}

void afterDialogue(AfterDialogue code) {
    peopleWindowClass::afterPeopleSay = code;
}

void sideMessage(std::string_view message, std::string_view targetCity) {
    std::vector<std::string>& told = sideWindowClass::NoRepeatMessage;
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

} // namespace notices
