#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

/// What the session keeps of the day clock: what holds it still for an answer, and the day's bookkeeping that is worked
/// out again on load.
struct ClockSession {
    /// The windows that hold the days still while they are open, by name: the system menu and the slot lists, with the
    /// questions that lie inside them. Each adds itself as it opens and takes itself out as it closes. Meanwhile
    /// nothing falls due, and what the rules made happen waits until the last of them closes.
    std::set<std::string, std::less<>> heldBy;

    void hold(std::string_view window) { heldBy.emplace(window); }
    void release(std::string_view window) {
        if (const auto found = heldBy.find(window); found != heldBy.end())
            heldBy.erase(found);
    }
    [[nodiscard]] bool held() const { return !heldBy.empty(); }
};
