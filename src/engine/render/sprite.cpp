/*
 * Reads the sprite index from a tab-separated file on first use and answers lookups by name from
 * it. A `Sprite` holds just a pointer into that map, so its entries must never be erased.
 * Constructing one with an unknown name adds an entry that does not exist, which keeps later
 * lookups of that name from being logged again.
 */
#include "engine/render/sprite.h"

#include "engine/platform/assets.h"
#include "engine/platform/log.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

/// Every name ever asked for has an entry, found or not, and entries never move.
using SpriteIndex = std::map<std::string, SpriteInfo, std::less<>>;

std::vector<std::string> missingNames;

std::function<std::string()> scriptEnding;

/// Reads one line of "sprites.tsv". A heading or a comment gives a sprite that does not exist.
SpriteInfo readIndexLine(const std::string& line) {
    std::istringstream fields(line);
    SpriteInfo info;
    std::getline(fields, info.name, '\t');
    fields >> info.size.x >> info.size.y >> info.pixelsPerUnit;
    fields >> info.border.left >> info.border.top >> info.border.right >> info.border.bottom;
    // `tiled` must be 0 or 1, as any other number fails the read.
    fields >> info.tiled >> info.pivot.x >> info.pivot.y;
    // A failed read makes those after it fail too, so one test covers the whole line.
    info.exists = !fields.fail() && info.size.x > 0 && info.size.y > 0;
    return info;
}

SpriteIndex readIndex() {
    SpriteIndex sprites;
    std::ifstream file(assetFolder() / "sprites.tsv");
    for (std::string line; std::getline(file, line);) {
        // Of two lines with the same name, the later wins. Without the file the index stays empty.
        if (const SpriteInfo info = readIndexLine(line); info.exists)
            sprites[info.name] = info;
    }
    return sprites;
}

SpriteIndex& spriteIndex() {
    static SpriteIndex sprites = readIndex();
    return sprites;
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty())
        return;
    auto found = spriteIndex().find(name);
    if (found == spriteIndex().end()) {
        found = spriteIndex().emplace(name, SpriteInfo{.name = std::string(name)}).first;
        missingNames.emplace_back(name);
        logWarning("missing sprite " + found->first);
    }
    // Sprites of one name share this address, so comparing pointers compares names.
    info_ = &found->second;
}

const SpriteInfo& Sprite::info() const {
    static const SpriteInfo none;
    return info_ != nullptr ? *info_ : none;
}

bool Sprite::isSliced() const {
    const SliceBorder& border = info().border;
    return info().tiled || border.left + border.top + border.right + border.bottom > 0;
}

bool spriteExists(std::string_view name) {
    const auto found = spriteIndex().find(name);
    // An entry may be just a recorded miss, so finding it is not enough.
    return found != spriteIndex().end() && found->second.exists;
}

void setScriptEnding(std::function<std::string()> ending) {
    scriptEnding = std::move(ending);
}

std::string inReadersScript(std::string_view name) {
    // Asked anew at each call, so a change of script shows at the next lookup.
    const std::string ending = scriptEnding ? scriptEnding() : std::string();
    if (ending.empty())
        return std::string(name);
    // With the ending "TC", "Image/a" becomes "Image/aTC" if that picture exists, and otherwise
    // stays "Image/a".
    std::string copy = std::string(name) + ending;
    return spriteExists(copy) ? copy : std::string(name);
}

std::vector<std::string> spriteNames(std::string_view prefix) {
    std::vector<std::string> names;
    // The map's own order sorts the names.
    for (const auto& [name, info] : spriteIndex()) {
        if (info.exists && name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

const std::vector<std::string>& missingSprites() {
    return missingNames;
}

} // namespace engine
