#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lists with which a failure explains itself.
namespace play {

/// Something that may have been meant: what it is compared by, and how it is listed.
struct Suggestion {
    std::string word;
    std::string line;
};

/// The first few lines, each indented on a line of its own, and the number of the rest.
std::string listLines(const std::vector<std::string>& lines);

/// The same for the candidates in order of their likeness to `wanted`.
std::string listClosest(std::string_view wanted, const std::vector<Suggestion>& candidates);

} // namespace play
