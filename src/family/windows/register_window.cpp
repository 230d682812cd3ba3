/*
 * Shows the family as a table of rows that can be filtered and sorted by five columns. Each
 * opening copies the family list, drops the members that the filter bar rejects, sorts the rest by
 * the chosen column and rebuilds the rows. A click on a header changes only the stored sort
 * settings and redraws, so all sorting happens in onOpen.
 */
#include "core/rules/people_data.h"
#include "core/state/records/person.h"
#include "core/windows/window.h"
#include "family/windows/member_filters.h"
#include "people/windows/person_window.h"

#include <fmt/format.h>

using engine::Object;

namespace familyWindowClass {
namespace {

enum class sortType { init, koucai, guanli, meili, born, genera };

struct SortableColumn {
    sortType type;
    std::string_view header;
    Key<int> key;
    int direction = 0; ///< 1 ascending, -1 descending, 0 never chosen.
};

void fillRow(Object row, const Record& member) {
    const bool dead = member.get(person::dead);
    setNameByGender(row["name"], GetPeopleData::Name(member), member.get(person::gender));
    // A dead member's age carries the mark for death in brackets, as in 62(去世); a living one shows
    // the bare number.
    setText(row["age"], dead ? fmt::format("{0}({1})", shownAge(member), trans("去世")) : numberText(shownAge(member)));
    setText(row["genera"], numberText(member.get(person::genera)) + LanguageData::blankTrans() + trans("代"));
    setText(row["relation"], member.get(person::relation));
    setTextTrans(row["live"], dead ? "否" : "是");
    setTextTrans(row["state"], member.get(person::state));
    // Negative values are shown as 0 in these three cells, but sorting uses the stored values, so
    // a member at -3 still sorts below one at 0.
    setText(row["koucai"], std::max(0, member.get(person::koucai)));
    setText(row["guanli"], std::max(0, member.get(person::guanli)));
    setText(row["meili"], std::max(0, member.get(person::Meili)));
    setTextTrans(row["skill"], member.get(person::skill));
    onClick(row["button"], [member] { peopleDetailWindowClass::showPerson(member); });
}

/// The family as a table that can be sorted and filtered.
class Window : public engine::Component {
public:
    void restartFamilyWindow() { redraw(); }

    // Returns the table to the family's own order for the next visit. The columns keep their
    // directions, so the next click on a header still flips the one it had.
    void returnFamilyIndexWindow() {
        sortTypeSelect = sortType::init;
        backButtonClass::backButtonStatic();
    }

    void switchGraphicalModel() {
        // The mode is switched off and this window closed before the tree is opened, so that Back
        // acts on the table and not on the tree.
        game().zupuListMode = false;
        backButtonClass::backButtonStatic();
        windowManagerClass::onlyOpenNewWindow(windowName::FamilyTreeWindow);
    }

private:
    void onOpen() override {
        filters.relabel();
        const MemberFilter filter = filters.read();
        // A copy of the list, since filtering and sorting the game's own list would lose members
        // and change the family's order.
        RecordList familyData = game().familyData;
        std::erase_if(familyData, [&](const Record& member) { return !filter.admits(member); });
        for (SortableColumn& column : columns) {
            // The handler keeps a reference to the column, which is valid as long as the window
            // is, because the columns are a fixed array inside it. The types in that array are
            // distinct, so at most one column sorts; with init none does, and the stored order
            // stays.
            onClick(find("title")[column.header], [this, &column] { changeSort(column); });
            if (column.type == sortTypeSelect)
                std::ranges::stable_sort(familyData, {}, [&](const Record& member) {
                    // Multiplying by the direction reverses the order without a second comparison:
                    // with -1, the values 30 and 50 become -30 and -50, so 50 comes first. The
                    // 64-bit product cannot overflow when an int is negated. Equal values keep the
                    // family's order in both directions, as the sort is stable.
                    return std::int64_t{column.direction} * member.get(column.key);
                });
        }
        rebuildList(Content, ReturnResource::returnPrefeb("zupuLine"), familyData, fillRow);
    }

    void changeSort(SortableColumn& column) {
        sortTypeSelect = column.type;
        // A column never chosen goes from 0 to 1 and so starts ascending; later clicks alternate
        // between -1 and 1. Each column remembers its own direction while another is in use.
        column.direction = column.direction == 1 ? -1 : 1;
        redraw();
    }

    Object Content = ref("Content");
    MemberFilterBar filters{ref("filters")};
    // The age header sorts by the born value, so ascending puts the lowest born first, not the
    // lowest age.
    std::array<SortableColumn, 5> columns{{{sortType::born, "age", person::born},
                                           {sortType::koucai, "koucai", person::koucai},
                                           {sortType::guanli, "guanli", person::guanli},
                                           {sortType::meili, "meili", person::Meili},
                                           {sortType::genera, "genera", person::genera}}};
    /// The column the table is sorted by, kept while the window comes and goes, until the player leaves the family.
    sortType sortTypeSelect = sortType::init;
};

const engine::Registration<Window> registration{"familyWindowClass",
                                                {{"restartFamilyWindow", &Window::restartFamilyWindow},
                                                 {"returnFamilyIndexWindow", &Window::returnFamilyIndexWindow},
                                                 {"switchGraphicalModel", &Window::switchGraphicalModel}}};

} // namespace
} // namespace familyWindowClass
