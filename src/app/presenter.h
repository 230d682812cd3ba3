#pragma once

namespace app {

/// Turns what the rules made happen into windows, in the order it happened. The only game code that opens, closes
/// or asks about a window on the rules' behalf; it runs at the end of every frame.
void present();

} // namespace app
