#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

/// Finds the rows of a fixed table by name, for tables that rules consult too often to search. It points into the
/// table.
template <class Row>
class NameIndex {
public:
    NameIndex(std::span<const Row> rows, std::string_view Row::*name) {
        for (const Row& row : rows) {
            rows_.emplace(row.*name, &row);
        }
    }

    /// The row called `name`, or null.
    const Row* find(std::string_view name) const {
        const auto found = rows_.find(name);
        return found != rows_.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<std::string_view, const Row*> rows_;
};
