#pragma once

/// What befalls the caravan on the road: mostly good fortune, now and then bad.
namespace RandomEventClass_2_0 {

/// The travelling days since the last event. It is not saved, and outlives a load.
inline int stepCount = 1;

/// Counts one travelling day. Every sixtieth brings an event, told in an alert.
void randomEventCheck();

} // namespace RandomEventClass_2_0
