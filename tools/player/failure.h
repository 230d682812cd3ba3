#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace play {

/// Something that a player could not have done or seen. The message says why.
class Failure : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Failure(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
        : std::runtime_error(fmt::format(pattern, std::forward<Arguments>(arguments)...)) {}
};

} // namespace play
