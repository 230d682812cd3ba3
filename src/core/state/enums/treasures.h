#pragma once

#include "core/state/enum_names.h"

/// The family treasures: levels 1 to 3 for business, martial arts, machinery, cooking, arithmetic, geography, strategy.
enum class BaowuEnum {
    Jingshangyaolue,
    Huozhiliezhuan,
    Shangdao,
    Qinggong,
    Baojian,
    Qinglongdao,
    Tielangtou,
    Xinzhizhuqitushuo,
    Muniuliuma,
    Taowan,
    Tongfu,
    Paodingdao,
    Suanpan,
    Caihouzhi,
    Jiuzhangsuanshu,
    Pifeng,
    Wangyuanjing,
    Ditu,
    Xuanfu,
    Guiguzi,
    Sanshiliuji,
};
