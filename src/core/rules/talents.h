#pragma once

#include <array>
#include <string>
#include <string_view>

/// Talents. A new person's is drawn from one of the lists; the managers' talents are listed twice to come up twice as
/// often.
namespace returnSkillEffectClass {

/// For a new member of the family.
inline constexpr std::array<std::string_view, 15> allSkillNameList{
    "shouna",   "jieyue",  "zhihui", "yongwu",   "lingxiu", "jingsuan", "mingshi", "lingxiu",
    "jingsuan", "mingshi", "qinfen", "jiankang", "xingyun", "junmei",   "biancai"};

/// For a marriage candidate.
inline constexpr std::array<std::string_view, 13> coupleSkillNameList{
    "shouna",  "jieyue",   "zhihui",  "yongwu",   "lingxiu", "jingsuan", "mingshi",
    "lingxiu", "jingsuan", "mingshi", "jiankang", "xingyun", "biancai"};

/// For a recruit.
inline constexpr std::array<std::string_view, 11> staffSkillNameList{"shouna",   "jieyue",   "zhihui",  "yongwu",
                                                                     "lingxiu",  "jingsuan", "mingshi", "lingxiu",
                                                                     "jingsuan", "mingshi",  "biancai"};

/// What a talent held `count` times does, as rich text in the current language; dashes for no talent.
std::string returnSkillEffect(std::string_view skillName, int count);

} // namespace returnSkillEffectClass
