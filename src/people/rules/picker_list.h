#pragma once

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"

/// Whom the person picker lists, and in what order.
namespace choosePeopleWindowClass {

/// The player's switches above the list.
struct Filter {
    bool freeOnly = false;
    bool family = true;
    bool staff = true;
    bool children = false;
    bool RetileOnly = false; ///< In the register: the retired in place of the others.
    bool DeadOnly = false;   ///< In the register: the dead in place of the living.
};

/// The order of the list.
struct RankKey {
    std::string ability; ///< Empty for the list's own order.
    bool ascending = false;

    /// A press on a column's head goes from descending to ascending to unsorted. Only abilities sort.
    void press(std::string_view key);
};

/// The people of a mode. Sorting an inn's or a matchmaker's candidates reorders them for good.
RecordList listedPeople(choosePeopleTypeEnum choosePeopleType, const Filter& filter = {}, const RankKey& rank = {});

inline constexpr int PageMax = 5;
/// The page of columns after `page` in a mode. Candidates have fewer pages.
int nextPage(choosePeopleTypeEnum choosePeopleType, int page);

} // namespace choosePeopleWindowClass
