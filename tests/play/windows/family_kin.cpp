/*
 * Sets up a family for the player and lists the ways to windows about kin, marriage and
 * succession. openHub prepares the household and opens the family screen, fromHub adds further
 * clicks to it, and chooseMatchmaker takes a separate road that starts with money instead of a
 * spouse. The table pairs a window name with the function that reaches it, and a third string
 * tells apart entries that share a name.
 */
#include "clock/rules/household_month.h"
#include "core/rules/ledger.h"
#include "core/services/scene_objects.h"
#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "family/rules/bedroom.h"
#include "play/window_tour.h"
#include "player/messages.h"
#include "support/family.h"

namespace {

void openHub(Player& player) {
    settleDown();
    const Record spouse = giveSpouse();
    // The children are attached to the boss record when the spouse is male, and to the spouse's
    // record otherwise.
    for (const int age : {19, 7, 0})
        giveChild(isMale(spouse) ? dataToolClass::returnBossData() : spouse, age);
    play::readMessages(player);
    session().family.IsFromZhaidi = false;
    game().PilaoValueFloat = 90;
    timeAddOne::calWugongIncome(game().date);
    player.click("familyButton");
}

auto fromHub(std::vector<std::string> buttons) {
    // Copies the button list, because the braces it came from are gone when the step runs;
    // building the table clicks nothing.
    return [=](Player& player) {
        openHub(player);
        for (const std::string& button : buttons)
            player.click(button);
    };
}

void chooseMatchmaker(Player& player) {
    settleDown();
    toolClass::addMoney(50'000, moneyType::sellGood);
    play::readMessages(player);
    for (const char* button : {"familyButton", "meirenButton", "choosePeopleWindow//Scroll View/Viewport/Content/*[0]",
                               "chooseButton", "meirenLevelWindow//Content/1"})
        player.click(button);
}

const Tour tour{
    "family_kin",
    {
        {"familyIndexWindow", openHub},
        {"wugongWindow", fromHub({"wugongButton"})},
        {"wugongWindow", fromHub({"wugongButton", "page1Slider"}), "record"},
        {"bedroomWindow", fromHub({"bedroomButton"})},
        {"bedroomWindow",
         [](Player& player) {
             // Skips openHub, so the bedroom opens without the spouse and children.
             player.click("familyButton");
             player.click("bedroomButton");
         },
         "single"},
        {"sexWindow", fromHub({"bedroomButton", "sexButton"})},
        {"BedroomSleepingWindow", fromHub({"bedroomButton", "SleepButton"})},
        {"chooseNewBossWindow", fromHub({"bedroomButton", "handOverButton", "successorLine[0]"})},
        {"meirenLevelWindow", chooseMatchmaker},
        {"meireningWindow",
         [](Player& player) {
             chooseMatchmaker(player);
             // The same button name as in chooseMatchmaker, pressed again once a level is picked.
             player.click("chooseButton");
         }},
        {"alertWindow", [](Player&) { giveChild(giveSpouse(), 0); }, "birth"},
        {"marryWindow", [](Player&) { windowManagerClass::onlyOpenNewWindow("marryWindow", false); }},
        {"comfirmRemovePeopleWindow", fromHub({"bedroomButton", "bedroomLine[0]/Button", "Bottom/removeButton"})},
    }};

} // namespace
