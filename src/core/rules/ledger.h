#pragma once

#include "core/state/enums/money_type.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

struct GameData;

namespace toolClass {

/// The one way money changes: negative for a payment. It refuses nothing, so test the cash first. The first debt
/// brings a rescue; later ones send the staff away and take the children out of school.
void addMoney(float moneyChange, moneyType type);
void addMoney(std::integral auto moneyChange, moneyType type) {
    addMoney(static_cast<float>(moneyChange), type);
}

/// An amount as every window shows it: "12.3万", "123.4K". Fractions are cut off.
std::string returnShortMoney(std::int64_t money);
std::string returnShortMoney(int money);
std::string returnShortMoney(float money);

} // namespace toolClass

/// The short text of an amount, with its unit.
std::string moneyText(std::int64_t money);
std::string moneyText(int money);
std::string moneyText(float money);

namespace moneyClass {

/// One line of the yearly books. Costs are kept as positive numbers.
struct Account {
    int GameData::*thisYear;
    int GameData::*lastYear;
    bool isCost;
};

/// The six incomes, then the six costs.
extern const std::array<Account, 12> accounts;

/// Cash, cargo, mansion, firm and vehicles. Savings at the bank do not count.
float returnTotalAsset();

/// Makes this year's books last year's, and records the year's closing assets.
void changeZhangbenYear();

} // namespace moneyClass
