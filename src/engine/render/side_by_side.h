#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Does `work(index)` for every index below `count`, side by side on as many workers as the program may use
/// processors, four at most, the calling thread among them, and returns once all is done. The work must touch nothing
/// that another index touches, nor anything the program's other threads may change meanwhile.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work);
/// How many workers that is, for work that is to run on while the calling thread goes on.
unsigned sideBySideWorkers();

} // namespace engine
