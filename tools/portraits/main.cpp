// Draws a hundred random faces, from the cradle to old age, as the game shows them.
//
// usage: quellmark-portraits OUT.png [SEED]

#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/windows/portrait.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "player/player.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr int faces = 100;

/// The first rows are for the young; the rest reach well past fifty.
Record sitter(int seat) {
    const int age = seat < 15 ? seat + 1 : 16 + (seat - 15) * 6 / 11;
    const Record who;
    who.set(person::gender, seat % 2 == 0 ? "male" : "female").set(person::born, game().date - age * 365 - 30);
    who.set(person::relation, seat % 7 == 6 ? "staff" : "none").set(person::boss, seat % 17 == 16);
    return who;
}

void hangGallery() {
    const engine::Object canvas = engine::buildLayout(
        R"(<canvas name="gallery"><grid name="wall" anchor="fill" columns="15" gap="2" fill="paper"/></canvas>)",
        engine::sceneRoot());
    for (int seat = 0; seat < faces; ++seat) {
        const std::string frame = fmt::format(R"(<stack name="seat"><portrait size="126" shape="{}"/></stack>)",
                                              seat < 75 ? "square" : "round");
        DisplayProfile::display(engine::buildLayout(frame, canvas["wall"]), sitter(seat));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: quellmark-portraits OUT.png [SEED]\n");
        return EXIT_FAILURE;
    }
    PlayerOptions options;
    options.seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    options.stage = hangGallery;
    Player player(options);
    player.screenshot(argv[1]);
    return EXIT_SUCCESS;
}
