#pragma once

#include <string_view>

namespace CoverClass {

/// Tells the player something on the title screen, in a notice that waits for OK: at once if the title is showing,
/// or else as soon as it shows. `text` is a key.
void tell(std::string_view text);

} // namespace CoverClass
