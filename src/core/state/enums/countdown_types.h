#pragma once

#include "core/state/enum_names.h"

/// What a countdown waits for: a betrothal, a strategy (Celue) on one good or all, a research project or a festival.
enum class CountDayType {
    Marry,
    CelueXuanchuan,
    AllCelueXuanchuan,
    AllCelueJiagezhan,
    CelueJiagezhan,
    AllCelueZaoyao,
    CelueZaoyao,
    ShanghaoMax,
    ZhangkongEDu,
    ZhangkongLi,
    YongjinLv,
    Xuanchuan,
    Jiagezhan,
    Zaoyao,
    Yuanzhuli,
    Jieri,
};

/// What a due countdown sets off. The two enumerations correspond by name, not by number; a festival has no event.
enum class EventType {
    Marry,
    AllCelueXuanchuan,
    CelueXuanchuan,
    AllCelueJiagezhan,
    CelueJiagezhan,
    AllCelueZaoyao,
    CelueZaoyao,
    ShanghaoMax,
    ZhangkongEDu,
    ZhangkongLi,
    YongjinLv,
    Xuanchuan,
    Jiagezhan,
    Zaoyao,
    Yuanzhuli,
};
