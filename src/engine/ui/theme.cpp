/*
 * Holds the current theme and a cache of faces, one for each sprite asked about. faceOf fills an
 * entry on first use, and setTheme rebuilds them all. Entries are overwritten but not erased, and
 * the map does not move its elements, so references handed out stay valid and show the new theme.
 */
#include "engine/ui/theme.h"

#include "engine/ui/kit.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

Theme current;
std::unordered_map<const SpriteInfo*, Face> faces;

Sprite ifExists(const std::string& name) {
    return spriteExists(name) ? Sprite(name) : Sprite();
}

Face describe(Sprite sprite) {
    if (!sprite)
        return {};
    const std::string& name = sprite.name();
    Face face{{sprite, ifExists(name + "-hover"), ifExists(name + "-pressed"), ifExists(name + "-disabled")}};
    // There is no early exit, so a later match replaces the ink, even with none. An empty
    // disabledSprite keeps what an earlier rule or the name lookup gave.
    for (const FaceRule& rule : current.faces) {
        if (!name.starts_with(rule.prefix))
            continue;
        face.ink = rule.ink;
        if (!rule.disabledSprite.empty())
            face.byState.back() = Sprite(rule.disabledSprite);
    }
    if (face.in(ControlState::disabled))
        face.disabledInk = current.disabledInk;
    return face;
}

std::optional<Color> hexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    // #FF000080 splits into the colour FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::hex(digits) : Color::hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

} // namespace

const Theme& theme() {
    return current;
}

void setTheme(Theme theme) {
    // Stored first, because describe reads the rules from `current`.
    current = std::move(theme);
    for (auto& [info, face] : faces)
        face = describe(face.in(ControlState::normal));
}

const Face& faceOf(Sprite sprite) {
    const auto [entry, isNew] = faces.try_emplace(&sprite.info());
    if (isNew)
        entry->second = describe(sprite);
    return entry->second;
}

Color themeColor(std::string_view name) {
    if (const auto named = current.colors.find(name); named != current.colors.end())
        return named->second;
    if (const auto color = hexColor(name))
        return *color;
    throw std::invalid_argument(fmt::format("unknown colour '{}'", name));
}

} // namespace engine
