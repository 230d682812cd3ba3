#pragma once

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"
#include "engine/scene/object.h"

#include <functional>

/// The one list from which a person is picked, for whatever purpose its mode names.
namespace choosePeopleWindowClass {

inline constexpr int treasurePage = 5;

/// What the picker is opened for.
struct PickerArgs {
    choosePeopleTypeEnum choosePeopleType = choosePeopleTypeEnum::chooseFirmZhangGui;
    /// The treasure that mode `ShouyuBaowu` grants.
    Record WillGiveBaowu;
    /// The page of columns to show, in the modes without fixed ones: 1 attributes, 2 skills, 4 standing, 5 treasure.
    /// With 0 the picker keeps the page where the player left it.
    int page = 0;
    /// What the choose button does with the selected person in the modes whose openers decide it: the matchmaker's.
    std::function<void(engine::Object picker, const Record& chosen)> onChosen;
};

/// Shows the picker over the other windows.
void open(PickerArgs args);
/// Hides `from` and shows the picker; Back returns to `from`.
void open(engine::Object from, PickerArgs args);
/// Sets what the picker is for without showing it: the mode it shows again when Back returns to it.
void prepare(PickerArgs args);
/// Forgets the selected person.
void forgetChoice();
/// The mode the picker was last opened in.
choosePeopleTypeEnum shownMode();
/// The selected person; empty for nobody.
Record chosenPerson();

} // namespace choosePeopleWindowClass
