#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// One hash of several values, for the keys of caches.
template <typename... Parts>
std::size_t hashOf(const Parts&... parts) {
    std::uint64_t hash = 0;
    const auto add = [&hash]<typename Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, float>)
            hash ^= std::bit_cast<std::uint32_t>(part + 0.0f); // Adding zero makes -0 and 0 hash alike.
        else
            hash ^= std::hash<Part>{}(part);
        hash = std::rotl(hash * 0x9E3779B97F4A7C15, 31);
    };
    (add(parts), ...);
    return hash;
}

} // namespace engine
