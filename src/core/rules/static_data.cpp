#include "core/rules/static_data.h"

#include "core/rules/world_tables.h"

#include <algorithm>
#include <vector>

namespace staticData {

// The position in `cityRanks` starts at 0 and the cost table at 1, hence the added 1. A result of
// 0 marks an unknown rank, not a free branch.
int createFirmCostOfRank(std::string_view rank) {
    const auto found = std::ranges::find(cityRanks, rank);
    return found == cityRanks.end() ? 0 : createFirmCost[static_cast<int>(found - cityRanks.begin()) + 1];
}

std::span<const TitleNeed> titleLevelUpNeed(int title) {
    // Row 0 belongs to title -1 and row 7 to title 6. Being static, the rows outlive the call, so
    // the returned span stays valid.
    static const std::array<std::vector<TitleNeed>, highestTitle - lowestTitle> needs{{
        {{"totalAsset", 50'000}, {"OnceSell", 7'500}, {"findGoods", 6}},
        {{"totalAsset", 150'000}, {"OnceSell", 25'000}, {"findGoods", 12}},
        {{"totalAsset", 1'000'000}, {"TotalZhangkong", 200'000}, {"OnceSell", 75'000}, {"findGoods", 24}},
        {{"totalAsset", 2'500'000}, {"TotalZhangkong", 600'000}, {"OnceSell", 150'000}, {"findGoods", 32}},
        {{"totalAsset", 10'000'000}, {"TotalZhangkong", 2'000'000}, {"OnceSell", 350'000}, {"findGoods", 40}},
        {{"totalAsset", 20'000'000}, {"TotalZhangkong", 4'000'000}, {"OnceSell", 1'000'000}, {"findGoods", 50}},
        {{"totalAsset", 50'000'000}, {"OnceSell", 2'000'000}, {"QuanguoLv", 10}},
        {{"totalAsset", 100'000'000}, {"OnceSell", 2'800'000}, {"QuanguoLv", 20}, {"ShanghaoRank", 1}},
    }};
    // Title 7 gives index 8, one past the end, and a title below -1 wraps to a huge index; `at`
    // throws for both.
    return needs.at(static_cast<std::size_t>(title - lowestTitle));
}

} // namespace staticData
