/*
 * Stores the person, then opens the detail window that shows them.
 */
#include "core/services/window_stack.h"
#include "people/windows/person_window.h"

void peopleDetailWindowClass::showPerson(const Record& someone) {
    peopleData = someone;
    windowManagerClass::onlyOpenNewWindow(windowName::peopleDetailWindow);
}
