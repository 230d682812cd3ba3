#pragma once

#include "engine/scene/object.h"

#include <string>

// What the map and the windows that act on it tell each other. None of it is saved.

/// What the map does with the player's input.
enum class TouchMode {
    map,      ///< Pan, zoom, taps and keys.
    window,   ///< A window is open, or input is locked for a moment: only the right button's Back.
    message,  ///< An alert, a dialogue page or the heir's choice: nothing.
    pickHome, ///< A tapped city goes to the move-home window.
    overlay,  ///< The map overlay or a city preview.
};

namespace cameraControl {
inline TouchMode touchMode = TouchMode::map;
/// The camera sticks to the caravan.
inline bool followPlayer = true;
/// How far the camera's centre may be from the origin, at the present zoom.
inline float cameraMaxX = 5;
inline float cameraMaxY = 5;
/// Where the mouse drag began, in screen pixels; all zero for no drag.
inline engine::Vec3 mousePosLast;
inline constexpr float keyBoardMoveSpeed = 15;
/// Seconds before the input mode is restored after a lock.
inline constexpr float restTime = 0.1f;

inline void resetMousePosLast() {
    mousePosLast = {};
}
} // namespace cameraControl

namespace clickMain {
/// Taps are heeded only while this is set.
inline bool CanClick = true;
} // namespace clickMain

namespace clickCity {
/// The city whose panel and services are in use.
inline std::string currentCityName;
/// The city node that carries the move-here button, if any.
inline engine::Object cityHaveMoveButton;
} // namespace clickCity

namespace emptyWindowClass {
/// The player is browsing cities from afar: whatever needs the caravan's presence is refused.
inline bool IsCheckCityInfo = false;
/// The overlay shows the firm's branches.
inline bool IsShanghaoView = false;
/// The overlay asks for a city to aid.
inline bool IsYuanzhu = false;
/// The overlay offers the way back to the list it came from.
inline bool OpenListButton = false;
/// The list window that the overlay has put aside.
inline engine::Object oldWindow;
} // namespace emptyWindowClass

namespace PCSideWindowClass {
/// The pointer is over the message panel, whose scrolling must not move the map.
inline bool inPCSideWindow = false;
} // namespace PCSideWindowClass

// These two hold back taps for a moment after a list has turned into a map.
namespace whereBuyWinClass {
inline bool canClickCopyCity = true;
}
namespace queryResultWindowClass {
inline bool canClickCopyCity = true;
}
