/*
 * Turns tagged text into characters that each carry their style, in two passes. The first finds
 * the tags that have a partner; the second walks the text again, skips those tags and keeps the
 * bold depth and the open colours as it goes. Stripping the tags reuses that whole parse, so both
 * agree on what counts as a tag. Colours are read by one function whether they come from a tag or
 * from a caller.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr auto namedColors = std::to_array<std::pair<std::string_view, Color>>({
    {"green", Color::hex(0x008000)},
    {"red", Color::hex(0xFF0000)},
    {"brown", Color::hex(0xA52A2A)},
    {"maroon", Color::hex(0x800000)},
});

struct Tag {
    enum class Kind { bold, color };

    Kind kind = Kind::bold;
    bool closes = false;
    Color color;
    std::size_t start = 0;
    std::size_t length = 0;
    bool paired = false;
};

// Takes what stands between the brackets and matches it exactly, so capitals or spaces, as in
// "<B>" or "< b>", make it plain text.
std::optional<Tag> readTag(std::string_view inside) {
    constexpr std::string_view colorPrefix = "color=";
    if (inside == "b" || inside == "/b")
        return Tag{.kind = Tag::Kind::bold, .closes = inside == "/b"};
    if (inside == "/color")
        return Tag{.kind = Tag::Kind::color, .closes = true};
    if (inside.starts_with(colorPrefix)) {
        if (const auto color = parseMarkupColor(inside.substr(colorPrefix.size())))
            return Tag{.kind = Tag::Kind::color, .color = *color};
    }
    return std::nullopt;
}

/// The tags of `text` that have a partner, in order. Each "<" is read up to the first ">" after it, and a closing tag
/// pairs with the latest opening one of its kind that has no partner yet, in one pass over the text.
std::vector<Tag> findTags(std::string_view text) {
    std::vector<Tag> tags;
    // Indices stay good when `tags` grows and moves its elements; pointers would not.
    std::array<std::vector<std::size_t>, 2> unpairedOpeners; // By kind, indices into `tags`.
    std::size_t end = 0;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
        // Searches again only once `start` has passed the last ">", which keeps the scan linear.
        // In "<<b>" both "<" share the ">" at 3: the first reads "<b" and is refused, the second
        // reads "b".
        if (end <= start)
            end = text.find('>', start);
        if (end == std::string_view::npos)
            break;
        std::optional<Tag> tag = readTag(text.substr(start + 1, end - start - 1));
        if (!tag)
            continue;
        tag->start = start;
        tag->length = end + 1 - start;
        std::vector<std::size_t>& openers = unpairedOpeners.at(static_cast<std::size_t>(tag->kind));
        if (!tag->closes) {
            openers.push_back(tags.size());
        } else if (!openers.empty()) {
            tags[openers.back()].paired = tag->paired = true;
            openers.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

} // namespace

std::optional<Color> parseMarkupColor(std::string_view text) {
    for (const auto& [name, color] : namedColors) {
        if (text == name)
            return color;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    // Stops short at anything that is not a hex digit. A lone "#" or too many digits can get past
    // this, and the count below refuses them.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    switch (digits.size()) {
    case 3:
        // Spreads the digits a byte apart, then doubles each: F80 becomes 0F0800, and times 0x11
        // that is FF8800.
        return Color::hex(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
    case 6:
        return Color::hex(value);
    case 8:
        return Color::hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
    default:
        return std::nullopt;
    }
}

std::string markupColorOf(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

std::vector<StyledCharacter> parseMarkup(std::string_view text) {
    const std::vector<Tag> tags = findTags(text);
    auto tag = tags.begin();
    // A count rather than a flag, so that in "<b><b>x</b>y</b>" the y is still bold.
    int boldDepth = 0;
    std::vector<Color> tints;

    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        if (tag == tags.end() || tag->start != offset) {
            const std::size_t start = offset;
            const auto tint = tints.empty() ? std::nullopt : std::optional(tints.back());
            characters.push_back({utf8::next(text, offset), start, boldDepth > 0, tint});
            continue;
        }
        if (tag->kind == Tag::Kind::bold)
            boldDepth += tag->closes ? -1 : 1;
        else if (tag->closes)
            tints.pop_back();
        else
            tints.push_back(tag->color);
        offset += tag->length;
        ++tag;
    }
    return characters;
}

std::string stripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& styled : parseMarkup(text))
        utf8::append(plain, styled.character);
    return plain;
}

} // namespace engine
