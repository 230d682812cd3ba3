#include "player/temporary_folder.h"

#include <random>
#include <string>

namespace play {

TemporaryFolder::TemporaryFolder() {
    // Not the game's own chance: tests that run side by side all have the same seed.
    std::random_device chance;
    do
        path_ = std::filesystem::temp_directory_path() / ("quellmark-" + std::to_string(chance()));
    while (!std::filesystem::create_directory(path_));
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace play
