#pragma once

#include "engine/scene/object.h"

#include <string>

/// What the map does with the player's input.
enum class TouchMode {
    map,      ///< Pan, zoom, taps and keys.
    window,   ///< A window is open, or input is locked for a moment: only the right button's Back.
    message,  ///< An alert, a dialogue page or the heir's choice: nothing.
    pickHome, ///< A tapped city goes to the move-home window.
    overlay,  ///< The map overlay or a city preview.
};

/// What the session keeps of the world map's view and what the map and the windows over it tell each other.
struct MapSession {
    /// What the map does with the player's input.
    TouchMode touchMode = TouchMode::map;
    /// The camera sticks to the caravan.
    bool followPlayer = true;
    /// How far the camera's centre may be from the origin, at the present zoom.
    float cameraMaxX = 5;
    float cameraMaxY = 5;
    /// Where the mouse drag began, in screen pixels; all zero for no drag.
    engine::Vec3 mousePosLast;

    /// Taps are heeded only while this is set.
    bool CanClick = true;

    /// The city whose panel and services are in use.
    std::string currentCityName;
    /// The city node that carries the move-here button, if any.
    engine::Object cityHaveMoveButton;

    /// The player is browsing cities from afar: whatever needs the caravan's presence is refused.
    bool IsCheckCityInfo = false;
    /// The overlay shows the firm's branches.
    bool IsShanghaoView = false;
    /// The overlay asks for a city to aid.
    bool IsYuanzhu = false;
    /// The overlay offers the way back to the list it came from.
    bool OpenListButton = false;
    /// The list window that the overlay has put aside.
    engine::Object oldWindow;
    /// Whether the player was browsing, and the overlay showed the branches, when the list was put aside; they come
    /// back with it.
    bool wasBrowsing = false;
    bool wasFirmView = false;

    /// The pointer is over the message panel, whose scrolling must not move the map.
    bool inPCSideWindow = false;

    /// Holds back taps for a moment after a list has turned into a map.
    struct CopyCityTaps {
        bool canClickCopyCity = true;
    };
    /// After the where-to-buy list.
    CopyCityTaps whereBuyWin;
    /// After the price query's results.
    CopyCityTaps queryResultWindow;
};
