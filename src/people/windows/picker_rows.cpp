/*
 * Builds the lines of the picker's list in two layouts: fixed columns chosen by the mode, or one
 * of several pages. rowTemplate() picks the prefab and fillRow() writes into it by child name, so
 * both must be given the same mode and page. Portrait and name are filled in either layout before
 * the rest.
 */
#include "people/windows/picker_rows.h"

#include "core/rules/people_data.h"
#include "core/services/resources.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "people/rules/picker_modes.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"
#include "people/windows/picker.h"

#include <fmt/format.h>

namespace choosePeopleWindowClass {
namespace {

using engine::Object;

void showFixedColumns(Object row, const Record& someone, const PickerMode& mode) {
    // Cells are named by position, and an empty key still uses up its number: for "State", "",
    // "Wuyi" the cells "0" and "2" are written and "1" keeps what the template has.
    for (int column = 0; const std::string_view key : mode.columns) {
        const Object cell = row[std::to_string(column++)];
        if (key == "State")
            setTextTrans(cell, someone.get(person::state));
        else if (!key.empty())
            setText(cell, someone.get(Key<int>{key}));
    }
}

void showAbilities(Object row, const Record& someone, std::initializer_list<Key<int>> keys) {
    for (const Key<int> key : keys)
        setText(row[key.name], someone.get(key));
}

void showStanding(Object row, const Record& someone) {
    setTextTrans(row["Guanxi"], someone.get(person::relation));
    setText(row["Shenfen"], stateText(someone));
    // One cell serves both kinds of people: staff show their wage, family their affinity toward
    // the current head.
    setText(row["Haogan"], GetPeopleData::IsStaff(someone) ? someone.get(person::salary)
                                                           : someone.edit(person::affinity)[game().bossID]);
}

void showTreasure(Object row, const Record& someone) {
    const StringList& held = GetPeopleData::Baowu(someone);
    row["Prop"].setShown(!held.empty());
    // Returning here keeps front() below from being called on an empty list.
    if (held.empty())
        return setTextTrans(row["Text"], "无");
    setImage(row["Prop/PropBg/Image"], ReturnResource::returnImage("Baowu/" + held.front()));
    setText(row["Text"], trans(held.front()) + "(" + BaowuWindowClass::ReturnBaowuEffectText(held.front()) + ")");
}

} // namespace

Object rowTemplate(const PickerMode& mode, int page) {
    return returnPrefeb::linePrefeb(mode.hasFixedColumns() ? "choosePeopleLineSpecial"
                                                           : fmt::format("choosePeopleLine{0}", page));
}

void fillRow(Object row, const Record& someone, const PickerMode& mode, int page) {
    using namespace person;
    DisplayProfile::display(row, someone);
    setText(row["Name"], GetPeopleData::NameWithColor(someone, !GetPeopleData::IsStaff(someone)));
    if (mode.hasFixedColumns())
        return showFixedColumns(row, someone, mode);
    switch (page) {
    case 1:
        return showAbilities(row, someone, {Wuxing, Tige, Zhili, Meili});
    case 2:
        return showAbilities(row, someone, {Shangxue, Wuyi, Jiju, Chuyi, Suanshu, Dili, Moulue});
    case treasurePage:
        return showTreasure(row, someone);
    // Page 4, standing, has no case of its own and lands here.
    default:
        return showStanding(row, someone);
    }
}

} // namespace choosePeopleWindowClass
