// quellmark-monkey: plays at random, and reports the first thing that breaks. See docs/driving.md.
#include "monkey/monkey.h"

#include "core/state/game_data.h"
#include "engine/platform/log.h"
#include "monkey/stages.h"
#include "player/player.h"

#include <CLI/CLI.hpp>

#include <fmt/ranges.h>

#include <iostream>

// The function's own try catches what the inner one does not, such as a Player that cannot be
// constructed, or a screenshot that fails while a break is being reported. Both handlers return a
// failure code, while a run that stays sound falls off the end of main, which returns 0.
int main(int argc, char** argv) try {
    PlayerOptions options{.size = {1280, 720}};
    std::string stage = "early";
    std::string picture;
    int actions = 1000;
    CLI::App line("Plays Quellmark at random, and reports the first thing that breaks.", "quellmark-monkey");
    line.add_option("--seed", options.seed, "Seed of the game's chance and of the monkey's")->capture_default_str();
    line.add_option("--actions", actions, "How long to play")->capture_default_str();
    line.add_option("--stage", stage, "The game to begin with")->check(CLI::IsMember({"early", "middle", "late"}));
    line.add_option("--lang", options.language, "Language")->check(CLI::IsMember({"CN", "TC", "EN"}));
    line.add_flag("--phone", options.launch.phone, "Use the phone's layout");
    line.add_option("--picture", picture, "Where to put a picture of the screen if the game breaks");
    CLI11_PARSE(line, argc, argv);

    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player(options);
    monkey::Monkey monkey(player, options.seed);
    // Declared outside the try so that the report can name it. An action counts once it has
    // returned: a break in the eighth is reported after 7 actions, and one in beginStage after 0.
    int done = 0;
    try {
        monkey::beginStage(player, stage);
        for (; done < actions; ++done)
            monkey.act();
    } catch (const std::exception& failure) {
        fmt::print("  {}\nBroken after {} actions: {}\n", fmt::join(monkey.trail(), "\n  "), done, failure.what());
        // The player outlives the inner try, so the picture can still be taken after the break.
        if (!picture.empty())
            player.screenshot(picture);
        return EXIT_FAILURE;
    }
    fmt::print("Sound after {} actions on {} controls, on day {}.\n", done, monkey.controlsUsed(), game().date);
} catch (const std::exception& error) {
    std::cerr << "quellmark-monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
