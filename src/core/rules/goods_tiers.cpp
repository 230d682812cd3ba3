/*
 * Finds the contribution that the tier stands for and gathers the goods that ask exactly that, in
 * the table's order.
 */
#include "core/rules/goods_tiers.h"

#include "core/rules/world_tables.h"

StringList GeneraRenwuClass2_0::GoodGongXianLevel(int tier) {
    constexpr std::array contributions{0, 12, 24, 48, 80, 120};
    StringList goods;
    // A tier outside 0 to 5 throws here, at the first good.
    for (const GoodStaticRecord& good : staticData::goods)
        if (good.needGongXian == contributions.at(static_cast<std::size_t>(tier)))
            goods.emplace_back(good.goodName);
    return goods;
}
