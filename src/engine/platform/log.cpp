/*
 * Prints each line to standard error and also keeps it in a list for its level, together with a
 * count of errors, for later reading. The value of a LogLevel indexes both the spdlog levels and
 * the lists, so the two orders must match.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine {
namespace {

constexpr std::size_t rememberedLines = 500;
constexpr std::array printLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct Log {
    Log() { printer.set_pattern("%T %^%l%$: %v"); }

    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::array<std::vector<std::string>, printLevels.size()> lines;
    int errorCount = 0;
};

Log& theLog() {
    // Never destroyed, so that destructors of statics can still log.
    static Log& log = *new Log;
    return log;
}

std::size_t indexOf(LogLevel level) {
    return static_cast<std::size_t>(level);
}

} // namespace

void logLine(LogLevel level, std::string_view message) {
    Log& log = theLog();
    log.printer.log(printLevels[indexOf(level)], message);

    std::vector<std::string>& lines = log.lines[indexOf(level)];
    // A full list loses its oldest line before the new one goes in, so it never holds more than
    // 500.
    if (lines.size() == rememberedLines)
        lines.erase(lines.begin());
    lines.emplace_back(message);
    if (level == LogLevel::error)
        ++log.errorCount;
}

int loggedErrorCount() {
    return theLog().errorCount;
}

// Hands out the live list, so later logging or clearing changes what the caller sees.
const std::vector<std::string>& loggedLines(LogLevel level) {
    return theLog().lines[indexOf(level)];
}

void clearLog() {
    theLog().lines = {};
    theLog().errorCount = 0;
}

void setPrintedLogLevel(LogLevel level) {
    theLog().printer.set_level(printLevels[indexOf(level)]);
}

} // namespace engine
