#include "core/services/alerts.h"

#include "core/hooks.h"
#include "core/services/dialogue.h"
#include "core/services/message_queue.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <fmt/format.h>
#include <utility>

namespace alertWindowClass {
namespace {

AlertRecord lastAlert;

const AlertRecord& enqueue(std::string_view text, std::string_view green, bool asks, std::string_view red) {
    AlertRecord& alert = alertList.emplace_back();
    alert[alertKey::content] = text;
    alert[alertKey::button] = green;
    alert[alertKey::DoubleButton] = asks ? "True" : "False";
    alert[alertKey::RedButtonText] = red;
    return alert;
}

void runFollowUp(AfterAlert code) {
    if (code == AfterAlert::openDialogue)
        peopleWindowClass::openPeopleWindow(oldPause);
    else if (const auto handler = hooks::afterAlert.find(code); handler != hooks::afterAlert.end())
        handler->second();
    else
        endAlert();
}

} // namespace

void addNewAlert(std::string_view text) {
    messageQueue::remember(game().alertRecord, enqueue(text, "comfirm", false, "不执行"));
}

void addNewAlert(std::string_view text, std::string_view GreenButtonText, std::string_view RedButtonText) {
    enqueue(text, GreenButtonText, true, RedButtonText);
}

void addIllustratedAlert(std::string_view text, std::string_view scene) {
    addNewAlert(text);
    alertList.back()[sceneKey] = scene;
}

void openAlertWindow(bool changeOldPause) {
    if (!alertList.empty())
        messageQueue::showWindow("alertWindow", oldPause, changeOldPause);
}

void closeAlertWindow() {
    if (!CanClose)
        return;
    engine::logInfo(fmt::format("closeAlertWindow,alertList.count {0}", alertList.size()));
    windowManagerClass::FindWindowByName("alertWindow").hide();
    if (alertList.empty())
        runFollowUp(std::exchange(afterAlert, AfterAlert::none));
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
    lastAlert = alertList.at(0);
    alertList.erase(alertList.begin());
    return lastAlert;
}

void showLastAlertAgain() {
    alertList.insert(alertList.begin(), lastAlert);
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
