#pragma once

#include <span>
#include <string_view>

/// What new people are named from: list A holds surnames, B the first (or only) character of a given name, C the
/// second.
namespace nameDataClass {

using NameList = std::span<const std::string_view>;

// Simplified Chinese.
extern const NameList nameAList;
extern const NameList nameBListMale;
extern const NameList nameCListMale;
extern const NameList nameBListFemale;
extern const NameList nameCListFemale;

// Traditional Chinese, position for position.
extern const NameList nameAListTC;
extern const NameList nameBListMaleTC;
extern const NameList nameCListMaleTC;
extern const NameList nameBListFemaleTC;
extern const NameList nameCListFemaleTC;

// Pinyin. The male lists are one entry shorter than the Chinese ones, and out of step with them from position 53.
extern const NameList nameAListEN;
extern const NameList nameBListMaleEN;
extern const NameList nameCListMaleEN;
extern const NameList nameBListFemaleEN;
extern const NameList nameCListFemaleEN;

} // namespace nameDataClass
