#pragma once

#include "core/state/session.h"

// How any room asks the HUD to catch up with the game. Nothing on the HUD redraws by itself: each of these marks in
// the session what is to be shown again, and the presenter shows it at the end of the frame. What the figures are
// worked out from (the month's forecast, the overload factor) is marked to be worked out again before it is next read.

namespace UIClass {

/// Research points, threat, load and money. The overload factor and the monthly balance are brought up to date too.
inline void RefreshUITopRight() {
    session().front.header.figures = true;
    session().clock.dailyCostStale = true;
    session().run.loadEffectStale = true;
}

/// Colours the head's name by health.
inline void RefreshTopLeft() {
    session().front.header.headName = true;
}

inline void RefreshAll() {
    RefreshTopLeft();
    RefreshUITopRight();
}

/// The total assets in the header, and the panel that itemises them.
inline void RefreshTotalAssest() {
    session().front.header.assets = true;
}

} // namespace UIClass

namespace dateTextClass {
/// The date, the place, and the head's name, age, fatigue and portrait.
inline void updateDateText() {
    session().front.header.date = true;
}
} // namespace dateTextClass

namespace headerBottomClass {
/// The title's badge, and with it the dress of the caravan's figure.
inline void matchTitleBrand() {
    session().front.header.titleBadge = true;
}
/// The header shows no fame.
inline void headerFameRefresh() {}
} // namespace headerBottomClass

namespace tishiClass {
/// The HUD shows no hints.
inline void refreshTishi() {}
} // namespace tishiClass

namespace dailyCostClass {
/// The month's forecast is to be worked out again before it is next read: what it sums has changed.
inline void recountMonthlyBalance() {
    session().clock.dailyCostStale = true;
}
} // namespace dailyCostClass
