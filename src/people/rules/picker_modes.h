#pragma once

#include "core/state/enums/picker_modes.h"

#include <array>
#include <string_view>

/// What sets one use of the person picker apart from the others. The texts are keys.
struct PickerMode {
    choosePeopleTypeEnum type;
    std::string_view title = "选择人员";
    /// The painting beside the list, below "Image/scene/".
    std::string_view scene;
    /// The "state" of whoever holds the post that the mode fills; empty if it fills none.
    std::string_view post;
    /// What a swap's confirmation calls the post; empty if the mode never asks for one.
    std::string_view postLabel;
    /// Ability keys and "State". A mode without any pages through all the columns.
    std::array<std::string_view, 4> columns = {};
    std::string_view description;

    bool hasFixedColumns() const { return !columns.front().empty(); }
    /// Whether it lists the family and the staff under the four filters.
    bool listsHousehold() const;
    /// Whether there is nothing to choose.
    bool onlyBrowses() const;
    bool showsRemoveButton() const;
};

const PickerMode& pickerMode(choosePeopleTypeEnum type);
