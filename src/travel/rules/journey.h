#pragma once

#include "core/rules/refusal.h"
#include "core/state/enums/team_props.h"
#include "travel/rules/routes.h"

#include <optional>

/// The prop without which the caravan cannot go to a city, if there is one.
std::optional<TeamPropEnum> propNeededFor(std::string_view cityName);

namespace setPlayerLocationClass {
/// Records where the caravan is: a city's id, or "moving".
void setPlayerLocation(std::string_view target);
} // namespace setPlayerLocationClass

namespace moveToButtonClass {

/// The caravan's way to a city, or why it may not set out: too tired, there already, or without the prop the city
/// needs. The way is empty where there is none. "none" stands for the city in use.
Checked<Route> checkMoveTo(std::string_view playerTargetCity = "none");
/// Checks, then sets out for a city, if there is a way. Gives the check's answer, whose refusal is the caller's to
/// show.
Checked<Route> clickMoveToButton(std::string_view playerTargetCity = "none");

/// The length of the way to a city as the move button reckons it: the journey's own, and by water only where the
/// caravan has no way, as to the islands without the boat.
float estimatedDistance(std::string_view cityName);

} // namespace moveToButtonClass

namespace playerMoveClass {

/// Where the caravan is. The game keeps it, and the caravan's figure on the map shows it.
engine::Vec3 caravanPosition();
/// Puts the caravan in a place at once; its figure follows as the frame ends.
void placeCaravan(engine::Vec3 position);

/// One frame of the journey under way, if there is one.
void advanceJourney();

/// The caravan stands in the city and the clock stops; the arrival is told, and the city's panel opens if the camera
/// was following.
void ArriveCityOprate(std::string_view city);

} // namespace playerMoveClass
