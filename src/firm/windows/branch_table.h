#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

#include <algorithm>

/// The table of the player's branches, which can be sorted by commission or by share.
namespace branchTable {

enum class Direction { none, largestFirst, smallestFirst };

/// One column sorts at a time; a click on its heading takes it to the next direction.
struct Order {
    Direction yongJinOrder = Direction::none;
    Direction rateOrder = Direction::none;

    void cycleCommission();
    void cycleShare();

    void sort(RecordList& cities, auto commissionOf, auto shareOf) const {
        sortBy(cities, yongJinOrder, commissionOf);
        sortBy(cities, rateOrder, shareOf);
    }

private:
    static void sortBy(RecordList& cities, Direction direction, auto figure) {
        if (direction == Direction::largestFirst)
            std::ranges::stable_sort(cities, std::greater{}, figure);
        else if (direction == Direction::smallestFirst)
            std::ranges::stable_sort(cities, std::less{}, figure);
    }
};

/// Fills the window's `<branch-table>`: its headings, and a line for each city that leads to the branch there.
void fill(engine::Object window, const RecordList& cities, const Order& order);

} // namespace branchTable
