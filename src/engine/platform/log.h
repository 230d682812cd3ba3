#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

/// Writes one line to the developer's log. The player never sees it.
void logLine(LogLevel level, std::string_view message);

inline void logInfo(std::string_view message) {
    logLine(LogLevel::info, message);
}

/// Reports something amiss that the game copes with, such as a damaged file or a missing picture.
inline void logWarning(std::string_view message) {
    logLine(LogLevel::warning, message);
}

/// Reports a fault of the program. Tests fail when one is logged.
inline void logError(std::string_view message) {
    logLine(LogLevel::error, message);
}

/// How many errors were logged since the last `clearLog`.
int loggedErrorCount();

/// The latest lines of one level, oldest first.
const std::vector<std::string>& loggedLines(LogLevel level);

/// Forgets the lines and errors logged so far.
void clearLog();

/// Sets the lowest level that is printed to standard error. Lower ones are still remembered.
void setPrintedLogLevel(LogLevel level);

/// Runs a callback of the game; an exception ends that callback only, and is logged.
template <typename Callback>
void runLogged(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

} // namespace engine
