// quellmark-drive: plays the game from a script, without a display. See docs/driving.md.
#include "drive/commands.h"
#include "engine/platform/log.h"
#include "player/player.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

engine::screen::Resolution parseSize(const std::string& text) {
    constexpr int longestSide = 8192;
    engine::screen::Resolution size;
    char cross = 0;
    std::istringstream in(text);
    in >> size.width >> cross >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // Reading the height must reach the end of the text, so "1280x720px" is refused. A missing or
    // overflowing number sets the fail bit, and the shorter side rules out zero and negative
    // sizes.
    if (in.fail() || !in.eof() || cross != 'x' || shorter < 1 || longer > longestSide)
        throw CLI::ValidationError("--size", "give it as 1280x720");
    return size;
}

engine::Platform parsePlatform(const std::string& name) {
    if (const auto platform = engine::platformNamed(name))
        return *platform;
    throw CLI::ValidationError("--platform", "it is linux, windows, macos, android or ios");
}

// Parsing writes through references to `options`, also from the callbacks, so it must outlive the
// parse and holds the given values only afterwards.
void declareOptions(CLI::App& line, PlayerOptions& options) {
    line.add_option("--data-dir", options.dataFolder, "Folder for saves and settings; a temporary one unless given");
    line.add_option("--seed", options.seed, "Seed of all chance")->capture_default_str();
    line.add_option("--lang", options.language, "Language")->check(CLI::IsMember({"CN", "TC", "EN"}));
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = parseSize(text); }, "Screen in pixels [1920x1080]");
    line.add_option_function<std::string>(
        "--platform", [&](const std::string& name) { options.platform = parsePlatform(name); },
        "linux, windows, macos, android or ios");
    // The {false} makes the flag store false when it is given, so `--first-start` clears
    // `privacyAccepted`.
    line.add_flag("--first-start{false}", options.privacyAccepted, "Start with the privacy notice not yet accepted");
    line.add_flag("--developer", options.launch.developer, "Show the debug panel's opener");
}

// Skipped lines get no answer. A # counts only as the first character after blanks, so "type #5"
// is still a command.
bool isCommand(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

/// Returns whether every command succeeded.
bool runScript(const PlayerOptions& options) {
    // One player serves the whole script, so each command starts from where the one before left
    // the game.
    Player player(options);
    bool succeeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (!isCommand(line))
            continue;
        // Runs before the flag is looked at, so a failed command does not stop those after it. The
        // answer is dumped without indentation to stay on one line, and invalid UTF-8 in it is
        // replaced, where the default would throw and end the script.
        const drive::Json answer = drive::runCommand(player, line);
        succeeded = succeeded && answer["ok"].get<bool>();
        // Flushed, so that a program at the other end of a pipe can answer.
        std::cout << answer.dump(-1, ' ', false, drive::Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return succeeded;
}

} // namespace

int main(int argc, char** argv) try {
    PlayerOptions options;
    CLI::App line("Plays Quellmark without a display: one command a line in, one line of JSON out.");
    declareOptions(line, options);
    line.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("quellmark-drive: {} (see --help)\n", error.what());
    });
    // Returns from `main` on a refused option, with the message set above, and also after
    // `--help`.
    CLI11_PARSE(line, argc, argv);
    // The log is read after the script has run and its player is gone. As `runCommand` clears the
    // errors it reports, this catches those logged outside any command, for instance when the
    // script is empty.
    return runScript(options) && engine::loggedErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "quellmark-drive: " << error.what() << '\n';
    return 1;
}
