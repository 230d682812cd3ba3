#pragma once

#include "core/services/text_split.h"
#include "core/state/follow_ups.h"
#include "core/state/records/messages.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pages of speech, shown one at a time. The clock stands still while one is showing.
namespace peopleWindowClass {

/// Queues what a named character says. With `needSplit` the text is looked up now and cut into pages.
void addNewPeopleSay(std::string_view text, std::string_view peopleName = speaker::mentor,
                     std::string_view button = "OK", bool needSplit = true);
/// Queues several texts of one speaker.
void addNewPeopleSay(std::initializer_list<std::string_view> texts, std::string_view peopleName = speaker::mentor);
/// Queues what a person of the game says, beside their portrait.
void AddNewProfileSay(std::string_view text, int PeopleID, std::string_view button = "OK", bool needSplit = true);

/// Shows the front page. With none queued, the follow-up runs at once.
void openPeopleWindow(bool changeOldPause = true);
/// Turns the page, and goes on to the next, to the alerts or back to play. After the last, returns the follow-up that
/// leads to another window, for the dialogue window to run at once (`closePeopleWindow`).
[[nodiscard]] std::optional<AfterDialogue> closePage();

/// For the dialogue window: takes the front page off the queue.
const DialogueRecord& takeNextPage();
/// For close-all, which must not swallow a message.
void showLastPageAgain();

} // namespace peopleWindowClass
