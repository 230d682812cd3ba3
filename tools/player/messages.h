#pragma once

#include <string>
#include <vector>

class Player;

// Each of these clicks through what is showing, and returns the texts read, without their tags.
namespace play {

/// A question is answered with no.
std::vector<std::string> closeAlerts(Player& player);
/// The pages, and an alert that opens over one while it waits to be turned or as it is turned.
std::vector<std::string> readDialogue(Player& player);
/// Alerts and pages alike, until neither shows.
std::vector<std::string> readMessages(Player& player);

} // namespace play
