/*
 * Registers visits to the alert and dialogue windows, each opened by a direct call to its service
 * rather than by clicks. Two visits share each window, so the second of each pair carries a
 * variant.
 */
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/state/game_data.h"
#include "play/window_tour.h"

namespace {

void speak(std::string_view text, std::string_view who) {
    peopleWindowClass::addNewPeopleSay(text, who);
    peopleWindowClass::openPeopleWindow();
}

const Tour tour{"core_messages",
                {
                    {"alertWindow", [](Player&) { alertWindowClass::CityViewMode(); }},
                    {"alertWindow", [](Player&) { alertWindowClass::LackOfMoney(); }, "money"},
                    {"peopleWindow",
                     [](Player&) {
                         speak("破产常见于没有留意<color=#986A4F>商队的每日成本</color>，导致银两不足以维持商队造成的",
                               speaker::mentor);
                     }},
                    {"peopleWindow",
                     [](Player&) {
                         // This speaker is given by the ID from the game's state, not by a name,
                         // so the line cannot go through speak().
                         peopleWindowClass::AddNewProfileSay("终于见到你了，我已在这等你许久。", game().bossID);
                         peopleWindowClass::openPeopleWindow();
                     },
                     "family"},
                }};

} // namespace
