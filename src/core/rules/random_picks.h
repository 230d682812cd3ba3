#pragma once

#include "engine/platform/random.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A copy of one element, each as likely as the others. An empty list is an error.
template <class List>
auto randomElement(const List& list) {
    if (std::empty(list)) {
        throw std::out_of_range("nothing to draw from");
    }
    return *std::next(std::begin(list), engine::randomInt(0, static_cast<int>(std::size(list))));
}

namespace listToolClass {
/// One text of the list at random; the empty text for an empty list.
std::string GetRandomString(const std::vector<std::string>& list);
} // namespace listToolClass

namespace toolClass {
inline std::string getRandomStringFromList(const std::vector<std::string>& rawList) {
    return listToolClass::GetRandomString(rawList);
}
} // namespace toolClass

namespace RandomClass {

/// The `ValueLimit` that caps nothing.
inline constexpr int noLimit = -1;

/// A whole number from `Value` x `Min` to `Value` x `Max`, at most `ValueLimit`.
int ReturnRangeRandomInt(float Min, float Max, int Value = 1, int ValueLimit = noLimit);

/// A number from `Min` to `Max` + 1, so (0.75, 1.25) reaches 2.25.
float ReturnRangeRandomFloat(float Min, float Max);

/// The cities other than `NoRepeat` and the capital within `DistanceLimit` of `NoRepeat`, or of the middle of the
/// country when that is "none". If there is no such city, the nearest one.
std::vector<std::string_view> citiesNear(std::string_view NoRepeat, float DistanceLimit);
/// One of those at random.
std::string RandomCityName(std::string_view NoRepeat, float DistanceLimit);

} // namespace RandomClass
