#include "player/messages.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "player/failure.h"
#include "player/player.h"

namespace play {
namespace {

std::string closeAlert(Player& player) {
    player.waitUntil([] { return alertWindowClass::CanClose; }, "the alert to settle");
    std::string text = player.text("alertWindow/Scroll View/Viewport/Content");
    player.click(player.isShown("ButtonList/RedButton") ? "ButtonList/RedButton" : "ButtonList/GreenButton");
    return text;
}

/// An alert that opens while the page waits to be turned, or as the pointer comes to turn it, lies over it and is read
/// first; the page is turned after.
std::string turnPage(Player& player) {
    using namespace peopleWindowClass;
    player.waitUntil([] { return CanClose; }, "the page to settle");
    if (alertWindowClass::InAlert)
        return closeAlert(player);
    std::string text = player.text("peopleWindow/mainLabel");
    try {
        player.click("peopleWindow/buttonBg");
    } catch (const Failure&) {
        if (!alertWindowClass::InAlert)
            throw;
    }
    // A page that is turned closes, or brings the next one, which cannot be turned at once.
    const bool stands = InPeopleSay && CanClose;
    return alertWindowClass::InAlert && stands ? closeAlert(player) : text;
}

} // namespace

std::vector<std::string> closeAlerts(Player& player) {
    std::vector<std::string> read;
    while (alertWindowClass::InAlert)
        read.push_back(closeAlert(player));
    return read;
}

std::vector<std::string> readDialogue(Player& player) {
    std::vector<std::string> read;
    while (peopleWindowClass::InPeopleSay)
        read.push_back(turnPage(player));
    return read;
}

std::vector<std::string> readMessages(Player& player) {
    std::vector<std::string> read;
    while (alertWindowClass::InAlert || peopleWindowClass::InPeopleSay)
        read.push_back(alertWindowClass::InAlert ? closeAlert(player) : turnPage(player));
    return read;
}

} // namespace play
