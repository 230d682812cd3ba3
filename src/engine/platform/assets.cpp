/*
 * Finds the folder of baked assets and remembers it, and finds the typeface's files there or among
 * the system's fonts. The remembered folder is shared state: setAssetFolder fills it ahead of
 * time, and the search is then skipped.
 */
#include "engine/platform/assets.h"

#include "engine/platform/sdl.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* systemFontFolder = "/usr/share/fonts/truetype/lxgw-wenkai";

fs::path currentFolder;

fs::path findAssetFolder() {
    const fs::path programFolder = sdl::takeString(SDL_GetBasePath());
    for (const char* place : {"assets", "../share/quellmark/assets"}) {
        if (fs::is_directory(programFolder / place))
            return (programFolder / place).lexically_normal();
    }
    throw std::runtime_error("the asset folder is missing: " + (programFolder / "assets").string());
}

} // namespace

const fs::path& assetFolder() {
    // An empty path means "not looked for yet", so setting an empty folder makes the next call
    // search again.
    if (currentFolder.empty())
        currentFolder = findAssetFolder();
    return currentFolder;
}

void setAssetFolder(const fs::path& folder) {
    currentFolder = folder;
}

fs::path fontFile(bool bold) {
    const std::string name = bold ? "LXGWWenKai-Bold.ttf" : "LXGWWenKai-Regular.ttf";
    // The list is built before the loop starts, so a missing asset folder throws here even if the
    // system has the font.
    for (const fs::path& folder : {assetFolder() / "fonts", fs::path(systemFontFolder)}) {
        if (fs::exists(folder / name))
            return folder / name;
    }
    throw std::runtime_error("the font " + name + " is missing; it comes with the package fonts-lxgw-wenkai");
}

} // namespace engine
