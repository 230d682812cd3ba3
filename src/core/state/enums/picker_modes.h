#pragma once

#include "core/state/enum_names.h"

/// What the person picker chooses. The caravan posts and firm offices are stored under these names.
enum class choosePeopleTypeEnum {
    chooseFirmZhangGui, ///< Branch manager.
    Leader,
    Fulingdui1, ///< First deputy.
    Fulingdui2, ///< Second deputy.
    none,
    chooseJiaoyiZongguan,    ///< General manager of trade.
    chooseZhangFangZongguan, ///< Of accounts.
    chooseShangyuZongguan,   ///< Of reputation.
    Huwei,                   ///< Guard.
    Xiangdao,                ///< Guide.
    Kuaiji,                  ///< Accountant.
    Chushi,                  ///< Cook.
    Gongjiang,               ///< Craftsman.
    DaZhanggui,              ///< Head manager.
    Moushi,                  ///< Strategist.
    Xueshi,                  ///< Scholar.
    ZhaomuGugong,            ///< A recruit at the inn.
    ChooseMarry,
    MarryResult,
    ShouyuBaowu, ///< The holder of a treasure.
    Zupu,        ///< Browse the family register.
    Shizhe,      ///< Envoy.
};
