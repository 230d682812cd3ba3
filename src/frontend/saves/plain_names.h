#pragma once

namespace loadGame {

/// Makes the names in a save plain text, as the fields now make what is typed, so that a name kept by an older
/// version shows safely. The links that older saves make by full name follow the names they point to.
void makeNamesPlain();

} // namespace loadGame
