#pragma once

#include "core/state/enum_names.h"

/// What a change of money is booked under.
enum class moneyType {
    buyGood,
    sellGood,
    renwu, ///< Task rewards.
    award,
    daGong,   ///< Odd jobs and outside work.
    buyAllow, ///< Trading permits.
    buildHouse,
    createShanghao, ///< Founding and upgrading the firm.
    investCity,
    queryGood,
    beRobed,
    salary,
    edu,
    pingjinCost,     ///< Betrothal gifts paid.
    returnPingJin,   ///< Betrothal gifts returned.
    ShanghaoYongJin, ///< Firm commission.
    teamCost,
    meirenCost, ///< Matchmaker fees.
    recruit,
    save, ///< Bank deposits and withdrawals.
    lixi, ///< Interest.
    treat,
    study,
    randomEvent,
    RandomIncome,
    RandomCost,
    donate,
    warehouse,
    changeFace,
    BuyZaiju, ///< Buying a vehicle.
    sellZaiju,
    KezhanSleep, ///< A night at an inn.
    XiuliZaiju,  ///< Repairs.
    UpgradeZaiju,
    ZhangkongCost, ///< Starting market control.
    CelueCost,     ///< Strategies.
    YanxueCost,    ///< Research.
    TansuoIncome,  ///< Found by exploring.
    ShanghaoWeihu, ///< Firm upkeep.
    Yuanzhu,       ///< City aid.
    Shougou,       ///< Buying out a rival.
};
