#include "frontend/legacy/bank.h"

#include "core/rules/ledger.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "engine/platform/random.h"

#include <algorithm>
#include <cmath>

namespace qianzhuangWindowClass {

void calLixi() {
    const std::int64_t deposit = game().qianzhuangSave;
    if (deposit <= 0)
        return;
    const auto interest = static_cast<std::int64_t>(game().qianzhuangRate * static_cast<float>(deposit) / 100);
    // The interest passes through the cash, so that the books show it.
    toolClass::addMoney(interest, moneyType::lixi);
    toolClass::addMoney(-interest, moneyType::save);
    game().qianzhuangSave = deposit + interest;
    game().totalLixi += interest;
}

void rateChange() {
    const float drifted = static_cast<float>(engine::randomInt(-10, 11) + 100) * game().qianzhuangRate / 100;
    const float rate = std::clamp(drifted, staticData::minQianZhuangRate, staticData::maxQianZhuangRate);
    // Seven digits first, so that a float just below 0.105 still rounds up.
    const long long tenMillionths = std::llround(static_cast<double>(rate) * 1e7);
    const long long hundredths = (tenMillionths + 50'000) / 100'000;
    game().qianzhuangRate = static_cast<float>(hundredths) / 100;
}

} // namespace qianzhuangWindowClass
