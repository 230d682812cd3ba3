#include "engine/render/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {
namespace {

/// More workers than this gain little: the frame waits for the largest piece of work.
constexpr unsigned mostWorkers = 4;

/// The processors that this program may run on, which may be fewer than the machine has.
unsigned processors() {
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index; (index = next++) < count;)
            work(index);
    };
    const std::size_t helpers = std::min<std::size_t>(sideBySideWorkers(), count);
    std::vector<std::jthread> workers;
    try {
        for (std::size_t helper = 1; helper < helpers; ++helper)
            workers.emplace_back(worker);
    } catch (const std::system_error&) {
        // Without more threads the calling thread does the rest itself.
    }
    worker();
}

unsigned sideBySideWorkers() {
    static const unsigned workerCount = std::clamp(processors(), 1u, mostWorkers);
    return workerCount;
}

} // namespace engine
