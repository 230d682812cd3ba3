/*
 * On opening, looks up the letter for this keeper in the current city, and makes the button
 * visible and usable only when that record is not empty.
 */
#include "tasks/windows/keeper_window.h"

#include "core/state/session.h"
#include "core/windows/window.h"
#include "tasks/rules/completion.h"
#include "travel/rules/deliveries.h"

void KeeperWindow::FinishSongxinRenwu() {
    if (refusedWhileBrowsing())
        return;
    cityRenwuIndexWindowClass::FinishRenwu(CurrentRenwu);
    redraw();
}

void KeeperWindow::onOpen() {
    CurrentRenwu = letterFor(keeper_, session().map.currentCityName);
    setInteractable(RenwuButton, !CurrentRenwu.empty());
    RenwuButton["Gantanhao"].setShown(!CurrentRenwu.empty());
}
