#pragma once

#include "core/state/enum_names.h"

/// What the firm can research.
enum class ShanghaoKejiEnum {
    ShanghaoMax,  ///< Number of branches.
    ZhangkongEDu, ///< Control quota.
    ZhangkongLi,  ///< Control power.
    YongjinLv,    ///< Commission rate.
    Xuanchuan,    ///< Publicity.
    Jiagezhan,    ///< Price war.
    Zaoyao,       ///< Rumours.
    Yuanzhuli,    ///< City aid.
};
