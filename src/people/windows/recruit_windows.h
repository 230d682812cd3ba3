#pragma once

namespace recrutingWindowClass {

/// Shows the recruits of a paid call once nothing else is showing, if a message closed the wait for them or their
/// picker before the player left it.
void resumeIfLost();

} // namespace recrutingWindowClass
