#pragma once

#include "core/state/records/side_message.h"

#include <string>
#include <string_view>
#include <vector>

/// One-line notices that are logged without stopping play.
namespace sideWindowClass {

/// Logs a finished text: there is no lookup. A click on a message about a city leads the camera there.
void addNewSideMessage(std::string_view message, std::string_view TargetCity = "");

} // namespace sideWindowClass
