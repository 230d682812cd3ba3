#pragma once

namespace app {

/// Turns what the rules made happen into windows, in the order it happened. The only game code that opens, closes
/// or asks about a window on the rules' behalf; it runs at the end of every frame.
void present();

/// Shows the caravan's arrivals alone, as soon as the clock's frame has run: the windows' own frames, later in the
/// same frame, find the city's panel already open, and what else the rules told waits for the frame's end, where it
/// shows over the city.
void presentArrivals();

/// Notes in the session what the windows hold the clock for, right before the clock's frame: whether the robbers wait
/// for an answer.
void noteWhatHoldsTheClock();

} // namespace app
