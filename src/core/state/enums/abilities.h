#pragma once

#include "core/state/enum_names.h"

/// The ten base abilities. Each name is also the ability's record key and text key.
enum class PeopleKeyEnum {
    BaseTige,
    BaseZhili,
    BaseMeili,
    BaseShangxue,
    BaseWuyi,
    BaseJiju,
    BaseChuyi,
    BaseSuanshu,
    BaseDili,
    BaseMoulue,
};
