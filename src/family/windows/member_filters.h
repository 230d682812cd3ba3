#pragma once

#include "core/services/texts.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets.h"
#include "family/rules/family_tree.h"

/// The controls of a `<member-filters>`.
struct MemberFilterBar {
    engine::Object bar;

    MemberFilter read() const {
        return {bar["retireToggle"].get<engine::Toggle>().isOn(), bar["deadToggle"].get<engine::Toggle>().isOn(),
                static_cast<MemberFilter::Sex>(sexes().value())};
    }

    /// Words the dropdown's options in the current language.
    void relabel() const { sexes().setOptions({trans("全部"), trans("男"), trans("女")}); }

private:
    engine::Dropdown& sexes() const { return bar["genderDropdown"].get<engine::Dropdown>(); }
};
