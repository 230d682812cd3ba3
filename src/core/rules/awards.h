#pragma once

#include <string_view>

namespace getAward {

/// Grants one entry of a task's reward: "Money", "Fame" or "Gongxian". Any other type grants nothing.
void getAwardFunc(std::string_view awardType, int awardNum, std::string_view CityName);

/// Adds to the player's contribution in a city, with a task-refresh voucher on reaching the next multiple of ten.
/// The city "none" is ignored; any other must have a market.
void AddGongxian(int awardNum, std::string_view CityName);

} // namespace getAward
