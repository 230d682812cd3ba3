#pragma once

/// What befalls the caravan on the road: mostly good fortune, now and then bad.
namespace RandomEventClass_2_0 {

// The travelling days since the last event are `session().run.stepCount`: not saved, and outliving a load.

/// Counts one travelling day. Every sixtieth brings an event, told in an alert.
void randomEventCheck();

} // namespace RandomEventClass_2_0
