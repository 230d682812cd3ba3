/*
 * Opens the person window and the person picker; showPerson() uses onlyOpenNewWindow, while
 * pickPersonFor() also hands over the window that the player comes from.
 */
#include "firm/windows/appointments.h"

#include "core/services/window_stack.h"

namespace firmTool {

void showPerson([[maybe_unused]] const Record& person) {
    // TODO(wire): peopleDetailWindowClass::peopleData = person
    windowManagerClass::onlyOpenNewWindow(windowName::peopleDetailWindow);
}

void pickPersonFor([[maybe_unused]] choosePeopleTypeEnum post, engine::Object from) {
    // TODO(wire): choosePeopleWindowClass::choosePeopleType = post
    windowManagerClass::openNewWindow(from, windowName::choosePeopleWindow);
}

} // namespace firmTool
