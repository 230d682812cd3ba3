#pragma once

#include <string>
#include <string_view>

// A name that a player typed reaches labels, dialogue and alerts, often joined to other texts, and in any language.
// It is made plain text as it comes in, from a field or from a save, so that nothing in it is ever obeyed:
// - "<" and ">" are dropped, so that no tag can open or close;
// - a "*" before an "n" or at the end is dropped, so that no line break can form, even where names are joined;
// - control, format and zero-width characters and private ones are dropped (what the typeface cannot draw is the
//   field's to drop first: `engine::font::drawableOnly`);
// - blanks are trimmed from both ends, and a mark that has no letter to sit on goes too.
// A name of nothing but such characters comes out empty, and is refused as an empty field is.

/// The name as plain text.
std::string plainName(std::string_view typed);

/// The name as plain text, cut to at most `utf16Limit` UTF-16 units without parting a letter from its marks. Only as
/// much of a long name is read as that needs.
std::string plainName(std::string_view typed, int utf16Limit);
