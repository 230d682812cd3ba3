#include "core/rules/typed_names.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <limits>

namespace {

using engine::utf8::isMark;

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool isBlank(char32_t character) {
    return character == U' ' || character == 0xA0 || character == 0x1680 || within(character, 0x2000, 0x200A) ||
           character == 0x202F || character == 0x205F || character == 0x3000;
}

/// Controls, and what shows nothing of its own but joins, parts, turns or hides the characters around it.
bool isUnseen(char32_t character) {
    return character < 0x20 || within(character, 0x7F, 0x9F) || character == 0xAD || character == 0x034F ||
           character == 0x061C || character == 0x180E || within(character, 0x200B, 0x200F) ||
           within(character, 0x2028, 0x202E) || within(character, 0x2060, 0x206F) ||
           within(character, 0xFE00, 0xFE0F) || character == 0xFEFF || within(character, 0xFFF9, 0xFFFB) ||
           within(character, 0xE0000, 0xE0FFF);
}

/// Private characters, and the one that stands for bytes that were no text.
bool isPrivate(char32_t character) {
    return within(character, 0xE000, 0xF8FF) || character >= 0xF0000 || within(character, 0xFFFD, 0xFFFF);
}

bool isKept(char32_t character) {
    return character != U'<' && character != U'>' && !isUnseen(character) && !isPrivate(character);
}

/// Drops what may not stand at either end: blanks, a mark with no letter before it, a star that a text after the
/// name could turn into a line break.
void trim(std::u32string& name) {
    name.erase(name.begin(), std::ranges::find_if_not(name, [](char32_t c) { return isBlank(c) || isMark(c); }));
    while (!name.empty() && (isBlank(name.back()) || name.back() == U'*'))
        name.pop_back();
}

int utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

/// The name as plain text, trimmed. Given `utf16Limit`, it reads the name only until a letter starts past the limit,
/// which settles what the first `utf16Limit` units are, so that a long name costs what a short one does.
std::u32string plain(std::string_view typed, int utf16Limit = std::numeric_limits<int>::max()) {
    std::u32string name;
    int units = 0;
    for (std::size_t offset = 0; offset < typed.size();) {
        const char32_t character = engine::utf8::next(typed, offset);
        if (!isKept(character) || (name.empty() && (isBlank(character) || isMark(character))))
            continue;
        if (character == U'n') {
            for (; !name.empty() && name.back() == U'*'; --units)
                name.pop_back();
        }
        const bool settles = units >= utf16Limit && !isBlank(character) && !isMark(character) && character != U'*';
        name += character;
        units += utf16Units(character);
        if (settles)
            break;
    }
    trim(name);
    return name;
}

} // namespace

std::string plainName(std::string_view typed) {
    return engine::utf8::encode(plain(typed));
}

std::string plainName(std::string_view typed, int utf16Limit) {
    std::u32string kept =
        engine::utf8::decode(engine::utf8::truncate(engine::utf8::encode(plain(typed, utf16Limit)), utf16Limit));
    trim(kept);
    return engine::utf8::encode(kept);
}
