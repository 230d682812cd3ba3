#pragma once

#include <cstdint>

namespace timeAddOne {

/// Turns real time into days, and lets the caravan move.
class FrameDriver {
public:
    void onFrame();

private:
    void tickIfDayIsOver();

    /// When the last day passed, in milliseconds; 0 before the first frame.
    std::int64_t lastTime = 0;
};

} // namespace timeAddOne
