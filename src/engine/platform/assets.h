#pragma once

#include <filesystem>

namespace engine {

/// The folder of baked assets: "assets" beside the program or "../share/quellmark/assets" from it.
/// Throws when there is none.
const std::filesystem::path& assetFolder();

/// Uses another asset folder. Call it before the first sprite, font or sound is asked for.
void setAssetFolder(const std::filesystem::path& folder);

/// The file of the game's typeface, from the assets' "fonts" folder or else from the system. Throws when missing.
std::filesystem::path fontFile(bool bold);

} // namespace engine
