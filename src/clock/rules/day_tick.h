#pragma once

namespace timeAddOne {

/// An alert or a dialogue page holds the world still in this frame.
inline bool ForcePauseGame = false;

/// Lets `day` days pass. The monthly and the yearly rules run at most once, however many days that is, and every
/// rule before the date is set still sees the old one.
void timeAddOneFunc(int day);

} // namespace timeAddOne
