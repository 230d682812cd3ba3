/*
 * Runs the queue of modal alerts from text to follow-up. Callers put a record in the notice queue,
 * openAlertWindow shows the window while the list has entries, and closing hides it and either
 * opens the next alert or acts on the stored afterAlert code. The list, the pause flag and that
 * code are shared through session().notices.alertWindow. Queueing must come before opening,
 * because opening an empty list does nothing.
 */
#include "core/services/alerts.h"

#include "core/services/dialogue.h"
#include "core/services/message_queue.h"
#include "core/state/notice_queue.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <fmt/format.h>
#include <optional>
#include <utility>

namespace alertWindowClass {
namespace {

/// Goes on to the dialogue, or back to play; or returns the follow-up that leads elsewhere.
std::optional<AfterAlert> followUp(AfterAlert code) {
    // Handing over the alerts' oldPause carries an earlier pause into the dialogue: true makes
    // showWindow record the current gamePause, while false can only keep or clear the dialogue's
    // own flag.
    if (code == AfterAlert::openDialogue)
        peopleWindowClass::openPeopleWindow(session().notices.alertWindow.oldPause);
    else if (code == AfterAlert::none)
        endAlert();
    else
        return code;
    return std::nullopt;
}

} // namespace

void addNewAlert(std::string_view text) {
    noticeQueue::queueAlert(text);
}

void addNewAlert(std::string_view text, std::string_view GreenButtonText, std::string_view RedButtonText) {
    noticeQueue::queueQuestion(text, GreenButtonText, RedButtonText);
}

void addIllustratedAlert(std::string_view text, std::string_view scene) {
    noticeQueue::queueIllustratedAlert(text, scene);
}

void openAlertWindow(bool changeOldPause) {
    if (!session().notices.alertWindow.alertList.empty())
        messageQueue::showWindow("alertWindow", session().notices.alertWindow.oldPause, changeOldPause);
}

std::optional<AfterAlert> closeAlert() {
    if (!session().notices.alertWindow.CanClose)
        return std::nullopt;
    engine::logInfo(
        fmt::format("closeAlertWindow,alertList.count {0}", session().notices.alertWindow.alertList.size()));
    windowManagerClass::FindWindowByName("alertWindow").hide();
    // Resetting the code before followUp acts on it makes it run once, and a code set during the
    // follow-up is not wiped afterwards.
    if (session().notices.alertWindow.alertList.empty())
        return followUp(std::exchange(session().notices.alertWindow.afterAlert, AfterAlert::none));
    openAlertWindow(false);
    return std::nullopt;
}

void closeAlertWindow() {
    if (const std::optional<AfterAlert> code = closeAlert()) {
        session().notices.followUpWaiting = true;
        session().events.emplace_back(event::AlertsFollowedUp{*code});
    }
}

void endAlert() {
    leaveMessages();
}

void LackOfMoney() {
    showAlert("银两不足");
}

void LackOfYanxueDian() {
    showAlert("研学点不足");
}

void CityViewMode() {
    showAlert("当前仅为城市浏览模式");
}

// The copy into lastAlert comes before the erase, so the returned reference outlives the queue
// entry, until the next call overwrites it. An empty list makes at(0) throw.
const AlertRecord& takeNextAlert() {
    session().notices.alertWindow.lastAlert = session().notices.alertWindow.alertList.at(0);
    session().notices.alertWindow.alertList.erase(session().notices.alertWindow.alertList.begin());
    return session().notices.alertWindow.lastAlert;
}

void showLastAlertAgain() {
    session().notices.alertWindow.alertList.insert(session().notices.alertWindow.alertList.begin(),
                                                   session().notices.alertWindow.lastAlert);
    openAlertWindow(false);
}

} // namespace alertWindowClass

void showAlert(std::string_view text) {
    alertWindowClass::addNewAlert(text);
    alertWindowClass::openAlertWindow();
}

bool refusedWhileBrowsing() {
    if (!session().map.IsCheckCityInfo)
        return false;
    alertWindowClass::CityViewMode();
    return true;
}

// Exact cash is enough: with money at 100, a cost of 100 passes and 101 is refused.
bool refusedForLackOfMoney(float cost) {
    if (game().money >= cost)
        return false;
    alertWindowClass::LackOfMoney();
    return true;
}
