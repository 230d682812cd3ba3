#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace play {

enum class Fault {
    clipped,       ///< Part of a text is cut off, and no scrolling brings it back.
    overlapping,   ///< Two texts of one window run into each other.
    outsideItsBox, ///< A text sticks out of something that should hold it.
    cramped,       ///< A text had to shrink too far, or to break inside a word.
    missingGlyph,
    missingSprite,
    unfilled, ///< A "{Name}", a "*n" or a tag is showing, or the layout's sample text.
    chinese,  ///< In an English game.
    faint,    ///< Letters drawn on paper in a colour that does not read there.
};

/// One thing that is wrong with the screen.
struct Finding {
    Fault fault;
    std::string path;
    std::string detail;
};

/// As one line, for tests to print.
std::ostream& operator<<(std::ostream& out, const Finding& finding);

/// Checks the texts in sight and the sprites asked for so far. `chineseAllowed` names the words that stay Chinese in
/// an English game, such as the names of the languages.
std::vector<Finding> auditScreen(const std::vector<std::string>& chineseAllowed = {});

} // namespace play
