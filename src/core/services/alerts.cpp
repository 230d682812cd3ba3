#include "core/services/alerts.h"

#include "core/hooks.h"
#include "core/services/dialogue.h"
#include "core/services/message_queue.h"
#include "core/state/notice_queue.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <fmt/format.h>
#include <utility>

namespace alertWindowClass {
namespace {

void runFollowUp(AfterAlert code) {
    if (code == AfterAlert::openDialogue)
        peopleWindowClass::openPeopleWindow(session().notices.alertWindow.oldPause);
    else if (const auto handler = hooks::afterAlert.find(code); handler != hooks::afterAlert.end())
        handler->second();
    else
        endAlert();
}

} // namespace

void addNewAlert(std::string_view text) {
    noticeQueue::remember(game().alertRecord, noticeQueue::pushAlert(text, "comfirm", false, "不执行"));
}

void addNewAlert(std::string_view text, std::string_view GreenButtonText, std::string_view RedButtonText) {
    noticeQueue::pushAlert(text, GreenButtonText, true, RedButtonText);
}

void addIllustratedAlert(std::string_view text, std::string_view scene) {
    addNewAlert(text);
    session().notices.alertWindow.alertList.back()[sceneKey] = scene;
}

void openAlertWindow(bool changeOldPause) {
    if (!session().notices.alertWindow.alertList.empty())
        messageQueue::showWindow("alertWindow", session().notices.alertWindow.oldPause, changeOldPause);
}

void closeAlertWindow() {
    if (!session().notices.alertWindow.CanClose)
        return;
    engine::logInfo(
        fmt::format("closeAlertWindow,alertList.count {0}", session().notices.alertWindow.alertList.size()));
    windowManagerClass::FindWindowByName("alertWindow").hide();
    if (session().notices.alertWindow.alertList.empty())
        runFollowUp(std::exchange(session().notices.alertWindow.afterAlert, AfterAlert::none));
    else
        openAlertWindow(false);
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

bool refusedForLackOfMoney(float cost) {
    if (game().money >= cost)
        return false;
    alertWindowClass::LackOfMoney();
    return true;
}
