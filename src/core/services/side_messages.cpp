#include "core/services/side_messages.h"

#include "core/rules/notices.h"

void sideWindowClass::addNewSideMessage(std::string_view message, std::string_view TargetCity) {
    notices::sideMessage(message, TargetCity);
}
