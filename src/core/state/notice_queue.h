#pragma once

#include "core/state/records/messages.h"

#include <optional>
#include <string_view>
#include <vector>

// The queues of alerts and dialogue pages in the session, and their history in the game. Texts arrive finished or as
// keys; nothing here looks them up.
namespace noticeQueue {

/// Keeps a message for the record book, which holds only the latest.
void remember(std::vector<StringMap>& history, const StringMap& message);

/// Puts an alert at the back of the queue, and returns it.
AlertRecord& pushAlert(std::string_view text, std::string_view greenButton, bool asks, std::string_view redButton);

/// Queues an alert with its one button, and keeps it for the record book. `text` is a key or a finished text.
void queueAlert(std::string_view text);
/// Queues the two-button form, which the record book does not keep.
void queueQuestion(std::string_view text, std::string_view greenButton, std::string_view redButton);
/// Queues an alert that marks an occasion with one of the paintings of "Image/scene/".
void queueIllustratedAlert(std::string_view text, std::string_view scene);

/// Puts a page at the back of the queue, and keeps it for the record book. `personId` is that of a family member who
/// speaks beside their portrait.
void pushPage(std::string_view content, std::string_view button, std::string_view speakerId,
              std::optional<int> personId);

/// Logs a finished text as a side message, once a month at most, and has it shown.
void logSideMessage(std::string_view message, std::string_view targetCity);

} // namespace noticeQueue
