#pragma once

#include "core/hooks.h"

// How any room asks the HUD to catch up with the game. Nothing on the HUD redraws by itself.

namespace UIClass {

/// Research points, threat, load and money. This is also where the overload factor and the monthly balance are
/// brought up to date.
inline void RefreshUITopRight() {
    hooks::refreshFigures();
}

/// Colours the head's name by health.
inline void RefreshTopLeft() {
    hooks::refreshHeadName();
}

inline void RefreshAll() {
    RefreshTopLeft();
    RefreshUITopRight();
}

/// The total assets in the header, and the panel that itemises them.
inline void RefreshTotalAssest() {
    hooks::refreshAssets();
}

} // namespace UIClass

namespace dateTextClass {
/// The date, the place, and the head's name, age, fatigue and portrait.
inline void updateDateText() {
    hooks::refreshDate();
}
} // namespace dateTextClass

namespace headerBottomClass {
/// The title's badge, and with it the dress of the caravan's figure.
inline void matchTitleBrand() {
    hooks::refreshTitleBadge();
}
/// The header shows no fame.
inline void headerFameRefresh() {}
} // namespace headerBottomClass

namespace tishiClass {
/// The HUD shows no hints.
inline void refreshTishi() {}
} // namespace tishiClass
