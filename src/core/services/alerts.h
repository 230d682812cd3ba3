#pragma once

#include "core/state/follow_ups.h"
#include "core/state/records/messages.h"

#include <optional>
#include <string_view>
#include <vector>

/// Modal messages with a confirm button, shown one at a time. The clock stands still while one is showing.
namespace alertWindowClass {

inline constexpr std::string_view sceneKey = alertKey::scene;

/// Queues an alert. `text` is a key, looked up when it is shown, or a finished text.
void addNewAlert(std::string_view text);
/// Queues the two-button form. Its green button repeats the last strategy.
void addNewAlert(std::string_view text, std::string_view GreenButtonText, std::string_view RedButtonText);
/// Queues an alert that marks an occasion with one of the paintings of "Image/scene/".
void addIllustratedAlert(std::string_view text, std::string_view scene);
inline void addNewAlertNoTranslate(std::string_view text) {
    addNewAlert(text);
}

/// Shows the front alert, if there is one.
void openAlertWindow(bool changeOldPause = true);
/// Closes the alert that is showing, and goes on to the next, to the dialogue or back to play. After the last, returns
/// the follow-up that leads to another window, for the alert window to run at once.
[[nodiscard]] std::optional<AfterAlert> closeAlert();
/// The same for a window that cannot run the follow-up: the presenter runs it at the frame's end, and meanwhile the
/// days stand still.
void closeAlertWindow();
void endAlert();

void LackOfMoney();
void LackOfYanxueDian();
void CityViewMode();

/// For the alert window: takes the front alert off the queue.
const AlertRecord& takeNextAlert();
/// For close-all, which must not swallow a message.
void showLastAlertAgain();

} // namespace alertWindowClass

/// Queues an alert and opens the queue. A refusal reads `return showAlert("库存不足");`.
void showAlert(std::string_view text);

/// Refuses, with its alert, an action that needs the caravan in the city while the player is only browsing.
[[nodiscard]] bool refusedWhileBrowsing();
/// Refuses, with its alert, a payment that the cash does not cover.
[[nodiscard]] bool refusedForLackOfMoney(float cost);
