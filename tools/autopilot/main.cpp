// quellmark-autopilot: plays from the title screen to the top title, and says on which day each title came.
#include "autopilot/autopilot.h"

#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "engine/platform/log.h"
#include "player/player.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <iostream>

// The function-level try catches what is thrown outside the two inner blocks, such as while the
// player is being set up. By the time its handler runs, the locals are already destroyed, so it
// can only print the error and return.
int main(int argc, char** argv) try {
    PlayerOptions options{.size = {1280, 720}};
    std::string home = "zangke";
    int years = 200;
    int goal = staticData::highestTitle;
    std::string picture;
    bool verbose = false;
    CLI::App line("Plays Quellmark from the title screen to the top title.", "quellmark-autopilot");
    line.add_option("--seed", options.seed, "Seed of the game's chance")->capture_default_str();
    line.add_option("--lang", options.language, "Language")->check(CLI::IsMember({"CN", "TC", "EN"}));
    line.add_option("--home", home, "The village that the family starts from")->capture_default_str();
    line.add_option("--years", years, "How many years of the game to play at most")->capture_default_str();
    // Both ends of the range are allowed, so 0 parses, while -1 is refused before a game starts.
    line.add_option("--goal", goal, "The title to stop at")
        ->capture_default_str()
        ->check(CLI::Range(0, staticData::highestTitle));
    line.add_option("--data-dir", options.dataFolder,
                    "Where to keep the last game, saved in the first slot after the autosave");
    line.add_option("--picture", picture, "Where to put a picture of the screen if it cannot win");
    line.add_flag("--verbose", verbose, "Tell each year how far the next title is");
    // On a bad option, and also on `--help`, this macro returns from `main` with CLI11's exit
    // code, so nothing below runs.
    CLI11_PARSE(line, argc, argv);

    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player(options);
    // The autopilot keeps a reference to `player`, so `player` has to be declared first and
    // outlive it.
    Autopilot autopilot(player, years, verbose);
    int result = EXIT_SUCCESS;
    try {
        autopilot.play(home, goal);
        fmt::print("Reached title {} on day {}.\n", game().title, game().date);
    } catch (const std::exception& failure) {
        fmt::print("Not won, on day {}: {}\n", game().date, failure.what());
        if (!picture.empty())
            player.screenshot(picture);
        // The result is stored rather than returned, so that a lost game still reaches the save
        // below.
        result = EXIT_FAILURE;
    }
    if (!options.dataFolder.empty()) {
        try {
            fmt::print("Saved in {}.\n", autopilot.save().string());
        } catch (const std::exception& failure) {
            fmt::print("Not saved: {}\n", failure.what());
            // A failed save makes the exit code a failure even when the goal was reached.
            result = EXIT_FAILURE;
        }
    }
    return result;
} catch (const std::exception& error) {
    std::cerr << "quellmark-autopilot: " << error.what() << '\n';
    return EXIT_FAILURE;
}
