#pragma once

#include "core/rules/caravan_data.h"
#include "core/state/enums/team_props.h"

#include <span>
#include <string_view>

/// Where the caravan's props are found, and whether one can be. The contribution that counts for a prop is the player's
/// in the cities, so a rule that adds to it can tell at once what it opened.
namespace TeamPropWindowClass {

inline constexpr float ShenxingxueEffect = 0.5f; ///< Added to the move speed.
inline constexpr float BeilouEffect = 25;        ///< Percent of maximum load.
inline constexpr float JinyihuafuEffect = 50;    ///< Off the fatigue of travel.
inline constexpr int ShangmaobaoyinEffect = 3;   ///< Contribution for each task.
inline constexpr float ZitanmucheEffect = 50;    ///< Added to every vehicle's best condition.
inline constexpr float JubaopenEffect = 50;      ///< Percent of a strategy's effect.
/// The contribution in its province that most props ask for.
inline constexpr int PropNeedGongxian = 100;

/// Where a prop is found, and what it does.
struct PropSource {
    TeamPropEnum PropName;
    std::string_view Belong; ///< The province whose contribution counts.
    std::string_view City;   ///< The city to explore.
    int Gongxian;            ///< The contribution needed; for the treasure bowl, the tributes.
    std::string_view effectText;
    float effectValue = 0;
    std::string_view opensProvince;
};

/// Every prop, in the order of `TeamPropEnum`.
extern const std::span<const PropSource> PropGetData;

/// Whether the caravan lacks the prop and has earned the right to find it.
bool isObtainable(const PropSource& prop);

/// The prop of that name, or null for a name that is no prop.
const PropSource* findSource(std::string_view name);

/// The merit that counts toward a prop: the contribution in its province, or for the treasure bowl the tributes.
int merit(const PropSource& prop);
/// The merit that a prop asks for; the founder's own province asks for less.
int meritNeeded(const PropSource& prop);

/// Whether any prop is obtainable. If so, a side message says it.
bool CanGetNewTeamProp();

} // namespace TeamPropWindowClass
