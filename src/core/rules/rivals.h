#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace firmTool {

/// A rival firm, and the rank of city that it is at home in.
struct RivalOrigin {
    std::string_view rank;
    std::string_view id;
};

inline constexpr std::array<RivalOrigin, 5> enemyFirmNameOrigin{
    {{"cun", "fulu"}, {"zhen", "guangyuan"}, {"xian", "caifeng"}, {"jun", "daheng"}, {"zhou", "tianyuan"}}};

inline bool isRival(std::string_view id) {
    return std::ranges::find(enemyFirmNameOrigin, id, &RivalOrigin::id) != enemyFirmNameOrigin.end();
}

} // namespace firmTool
