#pragma once

#include "player/player.h"

#include <functional>
#include <string>
#include <vector>

/// One way to a window, starting on the bare map of a prepared game.
struct Visit {
    /// The window's name or, for a sub-window, the end of its path.
    std::string window;
    /// Sets up whatever state makes the window worth looking at, and gets there by clicks if play can.
    std::function<void(Player&)> reach;
    /// Tells apart several visits to one window.
    std::string variant;
};

/// At namespace scope, adds a group of windows to the test that opens every window. See docs/driving.md.
struct Tour {
    Tour(std::string tourName, std::vector<Visit> tourVisits);

    static std::vector<const Tour*>& all();

    std::string name;
    std::vector<Visit> visits;
};
