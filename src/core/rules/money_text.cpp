/*
 * Shortens amounts for display in the units of the current language. The overloads for int and
 * float widen the amount and pass it to the 64-bit ones, where the unit is chosen.
 */
#include "core/rules/ledger.h"

#include "core/services/texts.h"
#include "core/state/numbers.h"
#include "core/state/settings.h"

#include <span>

namespace {

struct Unit {
    /// The least amount that is written in this unit.
    std::int64_t from;
    std::int64_t size;
    std::string_view name;
};

// Largest unit first, since the first that fits is taken. 万 begins only at 100,000: 99,999 is
// written in full, 123,456 as 12.3万.
constexpr Unit chineseUnits[]{{100'000'000, 100'000'000, "亿"}, {100'000, 10'000, "万"}};
constexpr Unit latinUnits[]{{1'000'000'000, 1'000'000'000, "B"}, {1'000'000, 1'000'000, "M"}, {1'000, 1'000, "K"}};

/// With one decimal, cut off rather than rounded, unless that is 0.
std::string inUnits(std::int64_t money, std::int64_t size) {
    // For 123,456 in units of 10,000 the remainder 3,456 gives 3 tenths. The absolute value keeps
    // a second minus sign out of "-12.3".
    const std::int64_t tenths = std::abs(money % size) / (size / 10);
    return std::to_string(money / size) + (tenths == 0 ? "" : "." + std::to_string(tenths));
}

} // namespace

std::string toolClass::returnShortMoney(std::int64_t money) {
    const std::string& language = CoverClass::sysData.language;
    const bool chinese = language == "CN" || language == "TC";
    // Testing both signs avoids negating the amount, which would overflow for the lowest 64-bit
    // number.
    for (const Unit& unit : chinese ? std::span<const Unit>(chineseUnits) : std::span<const Unit>(latinUnits))
        if (money >= unit.from || money <= -unit.from)
            return inUnits(money, unit.size) + (chinese ? trans(unit.name) : std::string(unit.name));
    return std::to_string(money);
}

std::string toolClass::returnShortMoney(int money) {
    return returnShortMoney(std::int64_t{money});
}

std::string toolClass::returnShortMoney(float money) {
    return returnShortMoney(toInt64(money));
}

std::string moneyText(std::int64_t money) {
    return toolClass::returnShortMoney(money) + LanguageData::Money();
}

std::string moneyText(int money) {
    return moneyText(std::int64_t{money});
}

std::string moneyText(float money) {
    return moneyText(toInt64(money));
}
