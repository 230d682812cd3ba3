/*
 * Turns the embedded rows into one lookup table per language, each built on its first call and
 * then kept until the program ends. Entries and index hold views, so the rows' strings must
 * outlive the tables.
 */
#include "data/Language/text_table.h"

#include "data/Language/text_rows.h"

#include <utility>

namespace {

// The member pointer picks the language, so one loop serves all three. No text may be null, since
// a string_view is made from it.
TextTable tableOfColumn(const char* TextRow::*column) {
    std::vector<TextTable::Entry> entries;
    entries.reserve(embeddedTextRows().size());
    for (const TextRow& row : embeddedTextRows()) {
        entries.push_back({row.key, row.*column});
    }
    return TextTable(std::move(entries));
}

} // namespace

TextTable::TextTable(std::vector<Entry> entries) : entries_(std::move(entries)) {
    byKey_.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        // With a repeated key emplace keeps the first text, though entries() still lists both.
        byKey_.emplace(entry.key, entry.text);
    }
}

std::optional<std::string_view> TextTable::find(std::string_view key) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        return std::nullopt;
    }
    return found->second;
}

const TextTable& SCClass::SC() {
    static const TextTable table = tableOfColumn(&TextRow::simplified);
    return table;
}

const TextTable& TCClass::TC() {
    static const TextTable table = tableOfColumn(&TextRow::traditional);
    return table;
}

const TextTable& ENClass::EN() {
    static const TextTable table = tableOfColumn(&TextRow::english);
    return table;
}

std::span<const char* const> SkipTransText::List() {
    return embeddedSkipList();
}
