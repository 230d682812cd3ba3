#pragma once

#include "core/state/enum_names.h"

/// The caravan's props.
enum class TeamPropEnum {
    Zhanmao,           ///< Felt hat.
    Shuihu,            ///< Water flask.
    Muchuan,           ///< Wooden boat.
    Shenxingxue,       ///< Swift boots.
    Beilou,            ///< Pack basket.
    Bingchuanchongcao, ///< Glacier caterpillar fungus.
    Jinyihuafu,        ///< Fine robes.
    Shangmaobaoyin,    ///< Seal of trade.
    Zitanmuche,        ///< Sandalwood cart.
    Lunyu,             ///< The Analects.
    Xingyunfu,         ///< Lucky charm.
    Guangongxiang,     ///< Statue of Lord Guan.
    Jubaopen,          ///< Treasure bowl.
};
