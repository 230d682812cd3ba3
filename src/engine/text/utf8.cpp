/*
 * Walks UTF-8 text one character at a time, with `next` as the single decoder on which `previous`,
 * `decode`, `utf16Length` and `truncate` rest. Since `next` moves on by at least one byte even
 * over malformed input, their loops end. Nothing is kept between calls; the position lives in the
 * caller's `offset`.
 */
#include "engine/text/utf8.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <algorithm>
#include <iterator>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr std::size_t longestSequence = 4;

int utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

} // namespace

// `offset` must be below the text's size: at the end there is nothing to decode, yet it would
// still move on by one and return U+FFFD.
char32_t next(std::string_view text, std::size_t& offset) {
    const char* cursor = text.data() + offset;
    std::uint32_t character = 0;
    if (::utf8::internal::validate_next(cursor, text.data() + text.size(), character) != ::utf8::internal::UTF8_OK) {
        ++offset;
        return replacement;
    }
    offset = static_cast<std::size_t>(cursor - text.data());
    return character;
}

// Tries starts four, three and two bytes back and takes the first from which `next` lands exactly
// on `offset`. After a two-byte letter at offset 2, the start 0 fits. If none fits, the byte
// before is a character of its own, ASCII or malformed.
std::size_t previous(std::string_view text, std::size_t offset) {
    for (std::size_t length = std::min(offset, longestSequence); length > 1; --length) {
        std::size_t end = offset - length;
        next(text, end);
        if (end == offset)
            return offset - length;
    }
    return offset > 0 ? offset - 1 : 0;
}

void append(std::string& text, char32_t character) {
    ::utf8::unchecked::append(character, std::back_inserter(text));
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

int utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += utf16Units(next(text, offset));
    return length;
}

std::string_view truncate(std::string_view text, int utf16Limit) {
    std::size_t letter = 0; ///< Where the letter that the marks so far sit on begins.
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = next(text, offset);
        utf16Limit -= utf16Units(character);
        // With "ae" plus a combining acute and a limit of 2, the accent overruns; the cut falls at
        // `letter`, 1, and leaves "a", not a bare "e".
        if (utf16Limit < 0)
            return text.substr(0, isMark(character) ? letter : start);
        if (!isMark(character))
            letter = start;
    }
    return text;
}

bool isMark(char32_t character) {
    return within(character, 0x0300, 0x036F) || within(character, 0x1AB0, 0x1AFF) ||
           within(character, 0x1DC0, 0x1DFF) || within(character, 0x20D0, 0x20FF) ||
           within(character, 0x3099, 0x309A) || within(character, 0xFE20, 0xFE2F);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes outside A to Z pass unchanged, so accented letters of different case stay different.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool isHan(char32_t character) {
    return within(character, 0x3400, 0x4DBF) || within(character, 0x4E00, 0x9FFF) ||
           within(character, 0xF900, 0xFAFF) || within(character, 0x20000, 0x323AF);
}

} // namespace engine::utf8
