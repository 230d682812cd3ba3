#pragma once

#include "core/rules/refusal.h"
#include "core/state/follow_ups.h"
#include "core/state/records/messages.h"

#include <initializer_list>
#include <string_view>

/// How a rule tells the player something: it queues the message and asks for it to be shown, and the presenter
/// shows it once the rule is done. Alerts and dialogue pages are read one at a time, and the clock stands still
/// while one is showing; side messages are logged without stopping play.
namespace notices {

/// Queues an alert. `text` is a key, looked up when it is shown, or a finished text.
void queueAlert(std::string_view text);
/// Queues the two-button form. Its green button repeats the last strategy.
void queueQuestion(std::string_view text, std::string_view greenButton, std::string_view redButton);
/// Queues an alert that marks an occasion with one of the paintings of "Image/scene/".
void queueIllustratedAlert(std::string_view text, std::string_view scene);
/// Asks for the queued alerts to be shown. With `changeOldPause` false, the pause to return to stays the one from
/// before the messages that show already.
void showAlerts(bool changeOldPause = true);
/// Queues an alert and asks for it to be shown.
void alert(std::string_view text);
/// Tells the player why what they asked is not done.
void refuse(const Refusal& refusal);
/// What happens once the last queued alert is closed.
void afterAlerts(AfterAlert code);

/// Queues what a named character says. With `needSplit` the text is looked up now and cut into pages.
void queueSpeech(std::string_view text, std::string_view speakerId = speaker::mentor, std::string_view button = "OK",
                 bool needSplit = true);
/// Queues several texts of one speaker.
void queueSpeech(std::initializer_list<std::string_view> texts, std::string_view speakerId = speaker::mentor);
/// Queues what a person of the game says, beside their portrait.
void queueProfileSpeech(std::string_view text, int personId, std::string_view button = "OK", bool needSplit = true);
/// Asks for the queued pages to be shown.
void showDialogue(bool changeOldPause = true);
/// The messages asked for must be read before another day passes: the days stand still from now, not only from the
/// moment they show.
void awaitAnswer();
/// What happens once the last queued page is turned.
void afterDialogue(AfterDialogue code);

/// Logs a finished text as a side message, once a month at most: there is no lookup. A click on a message about a
/// city leads the camera there.
void sideMessage(std::string_view message, std::string_view targetCity = "");

} // namespace notices
