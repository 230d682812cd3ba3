#pragma once

#include "core/rules/static_data.h"

/// The academy, where the head could study one of the older abilities. No city offers it any more.
namespace XueTangWindowClass {

/// The fee for studying an ability that stands at `value`. It jumps at every fifth and again at every tenth point.
constexpr int calCost(int value) {
    return value * 1000 + value / 5 * 5000 + value / 10 * 10'000;
}

constexpr int calDay(int /*value*/) {
    return 30;
}

/// The chance, in percent, that the study gains a point.
constexpr int calRate(int value) {
    return (staticData::maxAblity - value) * 80 / staticData::maxAblity;
}

} // namespace XueTangWindowClass
