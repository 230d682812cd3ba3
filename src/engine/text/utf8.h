#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text by character. A malformed byte counts as one character, U+FFFD.
namespace engine::utf8 {

/// Reads the character at `offset` and moves `offset` past it.
char32_t next(std::string_view text, std::size_t& offset);

/// The offset of the character before `offset`; 0 at the start.
std::size_t previous(std::string_view text, std::size_t offset);

void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The length in UTF-16 units, which is what the game's length limits count.
int utf16Length(std::string_view text);

/// The longest start of `text` that has at most `utf16Limit` units, splits no character and parts no letter from its
/// marks.
std::string_view truncate(std::string_view text, int utf16Limit);

/// Whether `character` is a mark that sits on the letter before it.
bool isMark(char32_t character);

/// Compares two texts, taking ASCII letters of either case as the same.
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// Whether `character` is a Chinese character.
bool isHan(char32_t character);

} // namespace engine::utf8
