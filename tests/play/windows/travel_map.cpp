/*
 * Tours what the map itself leads to: a city's move button after a tap on the city, and the window
 * behind the city list button.
 */
#include "play/window_tour.h"

namespace {

const Tour tour{"travel_map",
                {
                    {"MoveButton", [](Player& player) { player.tap("guilin"); }},
                    {"emptyWindow", [](Player& player) { player.click("cityListButton"); }},
                }};

} // namespace
