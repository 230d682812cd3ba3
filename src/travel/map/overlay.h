#pragma once

#include "core/state/map_state.h"

/// The window without a panel: the map goes dark, and copies of chosen cities stand lit above it.
namespace emptyWindowClass {

/// Darkens the map, removes earlier copies and gives the map the input. For after the overlay has been opened.
void prepareCopies();
/// Removes the copies and gives the map its light back.
void removeCopies();
/// Lights a city, and returns its copy.
engine::Object addCityCopy(std::string_view cityName);

/// Keeps a window to return to. The browsing and firm modes, which would light other cities, rest until then.
void putAside(engine::Object window);

/// Leaves the overlay, for the list that it had put aside if there is one.
void whereByBackButtonFunc();

} // namespace emptyWindowClass
