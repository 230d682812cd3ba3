#include "player/messages.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "player/failure.h"
#include "player/player.h"

namespace play {
namespace {

std::string closeAlert(Player& player) {
    player.waitUntil([] { return session().notices.alertWindow.CanClose; }, "the alert to settle");
    std::string text = player.text("alertWindow/Scroll View/Viewport/Content");
    player.click(player.isShown("ButtonList/RedButton") ? "ButtonList/RedButton" : "ButtonList/GreenButton");
    return text;
}

/// An alert that opens while the page waits to be turned, or as the pointer comes to turn it, lies over it and is read
/// first; the page is turned after.
std::string turnPage(Player& player) {
    player.waitUntil([] { return session().notices.peopleWindow.CanClose; }, "the page to settle");
    if (session().notices.alertWindow.InAlert)
        return closeAlert(player);
    std::string text = player.text("peopleWindow/mainLabel");
    try {
        player.click("peopleWindow/buttonBg");
    } catch (const Failure&) {
        if (!session().notices.alertWindow.InAlert)
            throw;
    }
    // A page that is turned closes, or brings the next one, which cannot be turned at once.
    const bool stands = session().notices.peopleWindow.InPeopleSay && session().notices.peopleWindow.CanClose;
    return session().notices.alertWindow.InAlert && stands ? closeAlert(player) : text;
}

/// What a rule told waits for the end of the frame to show.
void letToldShow(Player& player) {
    if (!session().events.empty())
        player.frames();
}

} // namespace

std::vector<std::string> closeAlerts(Player& player) {
    letToldShow(player);
    std::vector<std::string> read;
    while (session().notices.alertWindow.InAlert)
        read.push_back(closeAlert(player));
    return read;
}

std::vector<std::string> readDialogue(Player& player) {
    letToldShow(player);
    std::vector<std::string> read;
    while (session().notices.peopleWindow.InPeopleSay)
        read.push_back(turnPage(player));
    return read;
}

std::vector<std::string> readMessages(Player& player) {
    letToldShow(player);
    std::vector<std::string> read;
    while (session().notices.alertWindow.InAlert || session().notices.peopleWindow.InPeopleSay)
        read.push_back(session().notices.alertWindow.InAlert ? closeAlert(player) : turnPage(player));
    return read;
}

} // namespace play
