/*
 * Reads the command line, sets up the engine and runs the game until its loop ends. main() hands
 * the parsed options to play(), which fixes the data folder and log level before it builds the
 * application, then starts the first scene and runs. A standard exception thrown on the way ends
 * in one handler, which reports it and returns the failure code.
 */
#include "app/wiring.h"
#include "engine/application.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int badUsage = 2;
constexpr const char* title = "瀚岚商尊 Quellmark";

void play(const std::string& dataFolder, const std::string& frameTimes, const app::LaunchOptions& options) {
    // Both strings stay empty unless their option was given; the engine's own folder then stands
    // and no frame times are recorded.
    if (!dataFolder.empty())
        engine::setDataFolder(dataFolder);
    engine::setPrintedLogLevel(options.developer ? engine::LogLevel::info : engine::LogLevel::warning);
    engine::Application application(title);
    if (!frameTimes.empty())
        application.recordFrameTimes(frameTimes);
    app::startGame(options);
    application.run();
}

} // namespace

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string frameTimes;
    app::LaunchOptions options;
    CLI::App commandLine("Quellmark: a merchant's life in ancient China.", "quellmark");
    // The two literals join at compile time, so QUELLMARK_VERSION must be a string literal.
    commandLine.set_version_flag("--version", "Quellmark " QUELLMARK_VERSION, "Print the version and exit");
    commandLine.add_option("--data-dir", dataFolder, "Keep saves and settings in this folder")->type_name("DIR");
    commandLine.add_flag("--phone", options.phone, "Use the phone's layout");
    commandLine.add_flag("--developer", options.developer, "Offer the debug panel and print the whole log");
    commandLine.add_option("--frame-times", frameTimes, "Write how long each frame takes to this file")
        ->type_name("FILE");

    // Success derives from ParseError and has to be caught first; otherwise --help and --version
    // would be reported as bad usage.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << "quellmark: " << error.what() << " (see --help)\n";
        return badUsage;
    }
    play(dataFolder, frameTimes, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Started from the desktop's menu, the game has no terminal to say it in.
    const std::string line = std::string("quellmark: ") + error.what();
    std::cerr << line << '\n';
    engine::showFatalError(title, line);
    return EXIT_FAILURE;
}
