#pragma once

#include "core/state/enum_names.h"

/// The items: three sizes of book for each skill, then gifts and medicines.
enum class DaojuEnum {
    ShangxueEXPSmall,
    ShangxueEXPMid,
    ShangxueEXPBig,
    WuyiEXPSmall,
    WuyiEXPMid,
    WuyiEXPBig,
    JijuEXPSmall,
    JijuEXPMid,
    JijuEXPBig,
    SuanshuEXPSmall,
    SuanshuEXPMid,
    SuanshuEXPBig,
    ChuyiEXPSmall,
    ChuyiEXPMid,
    ChuyiEXPBig,
    DiliEXPSmall,
    DiliEXPMid,
    DiliEXPBig,
    MoulueEXPSmall,
    MoulueEXPMid,
    MoulueEXPBig,
    Meiguihua,       ///< Roses.
    Tangguo,         ///< Sweets.
    Wuju,            ///< Blades.
    Jinchuangyao,    ///< Wound salve.
    Buzhongyiqitang, ///< Tonic.
    Shiquandabuwan,  ///< Great tonic pill.
};
