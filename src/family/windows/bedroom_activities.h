#pragma once

namespace BedroomSleepWindowClass {
/// The days still to be slept. Set it before opening the window.
inline int SleepDays = 0;
} // namespace BedroomSleepWindowClass
