/*
 * Hands a side message and its target city to noticeQueue unchanged.
 */
#include "core/services/side_messages.h"

#include "core/state/notice_queue.h"

void sideWindowClass::addNewSideMessage(std::string_view message, std::string_view TargetCity) {
    noticeQueue::logSideMessage(message, TargetCity);
}
