#pragma once

#include "engine/scene/scene.h"

#include <string>
#include <string_view>

namespace FindClass {
/// A city's object on the map; a city without one is an error. For its position alone, use `mapNodePosition`.
inline engine::Object CityNode(std::string_view CityName) {
    return engine::findInScene("bigMap")["cityFatherNode/" + std::string(CityName)];
}
} // namespace FindClass

namespace returnSpecialNode {
/// A city's object on the map, or none when there is no such city or it is not active.
inline engine::Object returnCityNode(std::string_view cityName) {
    return engine::findInScene("bigMap/cityFatherNode/" + std::string(cityName));
}
} // namespace returnSpecialNode
