#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One-line notices that are logged without stopping play.
namespace sideWindowClass {

/// How many messages the game keeps, and the panel shows.
inline constexpr int keptMessages = 200;

/// The longest message, in UTF-16 units. The game composes its messages of a text of its tables with a few names and
/// figures, far shorter; one that a name from a damaged game would stretch is cut, so that its save loads again.
inline constexpr int longestMessage = 2000;

/// The texts logged this month, which are not logged again until the next.
inline std::vector<std::string> NoRepeatMessage;

/// Logs a finished text: there is no lookup. A click on a message about a city leads the camera there.
void addNewSideMessage(std::string_view message, std::string_view TargetCity = "");

} // namespace sideWindowClass
