// Writes small sound files into a folder, for the fuzzer to start from.

#include "bench/late_game.h"
#include "core/services/storage/save_format.h"
#include "core/state/game_fields.h"
#include "core/state/settings.h"
#include "formats/files/whole_file.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save-seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    GameData data = lateGame();
    for (const GameField& field : gameFields()) {
        field.visit(data, []<class T>(T& value) {
            if constexpr (requires { value.resize(1); }) {
                value.resize(1);
            } else if constexpr (requires { value.keys(); }) {
                value = value.empty() ? T{} : T{*value.begin()};
            }
        });
    }
    files::replace(folder / "game", storage::encode(data));

    systemData settings;
    files::replace(folder / "settings", storage::encode(settings));
    // Records mutate faster without the hundreds of fields of a game around them.
    settings.saveData = {{1, data.staffData.front()}, {2, data.cityData.front()}, {3, data.staffData.front()}};
    files::replace(folder / "records", storage::encode(settings));
}
