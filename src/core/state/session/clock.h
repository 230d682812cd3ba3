#pragma once

/// What the session keeps of the day clock: what holds it still for an answer, and the day's bookkeeping that is worked
/// out again on load.
struct ClockSession {};
