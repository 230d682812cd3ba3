/*
 * Builds the player's texts about a prop by looking up its source record and filling a translated
 * template from it.
 */
#include "travel/rules/team_props.h"

#include "core/services/texts.h"

namespace TeamPropWindowClass {

using enum TeamPropEnum;

std::string PropEffect(std::string_view PropName) {
    const PropSource* prop = findSource(PropName);
    if (!prop)
        return {};
    // A prop that opens a province names that province in its text; the others show their effect
    // value.
    if (!prop->opensProvince.empty())
        return trans(prop->effectText, {{"Area", trans(prop->opensProvince)}});
    return trans(prop->effectText, {{"Value", prop->effectValue}});
}

std::string PropGet(std::string_view PropName) {
    const PropSource* prop = findSource(PropName);
    if (!prop)
        return {};
    // This prop is earned by tribute alone, so its text has no city to explore.
    if (prop->PropName == Jubaopen)
        return trans("皇城进贡5次(当前{Value})后可获得", {{"Value", merit(*prop)}});
    return trans("{AreaName}贡献度大于{Value1}(当前{Value2})时，在{CityName}探索有概率获得",
                 {{"AreaName", trans(prop->Belong)},
                  {"Value1", meritNeeded(*prop)},
                  {"Value2", merit(*prop)},
                  {"CityName", trans(prop->City)}});
}

} // namespace TeamPropWindowClass
