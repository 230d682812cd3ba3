#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The texts of one language by key, in table order. Keys match exactly, and texts are as stored, "*n" included.
class TextTable {
public:
    /// Both views refer to static storage.
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    TextTable() = default;
    explicit TextTable(std::vector<Entry> entries);

    /// The text of a key. An empty text is a text like any other.
    std::optional<std::string_view> find(std::string_view key) const;

    /// Every entry: the identifier keys first, then the source texts.
    std::span<const Entry> entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::string_view> byKey_;
};

namespace SCClass {
/// The simplified-Chinese table, built on first use.
const TextTable& SC();
} // namespace SCClass

namespace TCClass {
/// The traditional-Chinese table, built on first use.
const TextTable& TC();
} // namespace TCClass

namespace ENClass {
/// The English table, built on first use.
const TextTable& EN();
} // namespace ENClass

namespace SkipTransText {
/// Sample captions and developer labels, which need no row and are never reported as untranslated.
std::span<const char* const> List();
} // namespace SkipTransText
