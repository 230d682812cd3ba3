/*
 * Lays out the lists that go into failure messages. listClosest ranks candidates by edit distance,
 * drops repeated lines and passes the nearest to listLines, which does the formatting and cuts
 * long lists short.
 */
#include "player/suggestions.h"

#include "engine/text/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace play {
namespace {

constexpr std::size_t linesListed = 10;

/// The edit distance as a share of the longer word: 0 for equal words, 1 for words with nothing in common.
float unlikeness(std::u32string_view a, std::u32string_view b) {
    // One row of the edit table is reused for each letter of `a`. Before it is overwritten,
    // edits[i] holds the value from the row above, and `diagonal` the one to the left of that. For
    // \"cat\" and \"cart\" the last entry ends as 1, and 1 / 4 gives 0.25.
    std::vector<std::size_t> edits(b.size() + 1);
    std::iota(edits.begin(), edits.end(), 0);
    for (const char32_t letter : a) {
        std::size_t diagonal = edits[0]++;
        for (std::size_t i = 1; i < edits.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == b[i - 1] ? 0 : 1);
            diagonal = edits[i];
            edits[i] = std::min({replaced, edits[i] + 1, edits[i - 1] + 1});
        }
    }
    // The 1 keeps two empty words from dividing by zero; they come out as 0, equal.
    return static_cast<float>(edits.back()) / static_cast<float>(std::max({a.size(), b.size(), std::size_t{1}}));
}

} // namespace

std::string listLines(const std::vector<std::string>& lines) {
    std::string list = lines.empty() ? " none" : "";
    for (std::size_t i = 0; i < std::min(lines.size(), linesListed); ++i)
        list += "\n  " + lines[i];
    // Twelve lines give ten and then \"and 2 more\".
    if (lines.size() > linesListed)
        list += fmt::format("\n  and {} more", lines.size() - linesListed);
    return list;
}

std::string listClosest(std::string_view wanted, const std::vector<Suggestion>& candidates) {
    // Decoded so that a Chinese character counts as one edit and not as its several bytes.
    const std::u32string target = engine::utf8::decode(wanted);
    std::multimap<float, std::string> ranked;
    for (const Suggestion& candidate : candidates)
        ranked.emplace(unlikeness(target, engine::utf8::decode(candidate.word)), candidate.line);

    std::vector<std::string> lines;
    // Lines of equal rank keep the order of the candidates. At most ten are kept, so listLines
    // adds no count of the rest here.
    for (const auto& [rank, line] : ranked)
        if (lines.size() < linesListed && std::ranges::find(lines, line) == lines.end())
            lines.push_back(line);
    return listLines(lines);
}

} // namespace play
