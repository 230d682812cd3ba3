#include "people/rules/team_posts.h"

#include "core/rules/lookups.h"
#include "core/rules/numbers.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "travel/rules/team_props.h"

namespace TeamPositionClass {

float ReturnYijiaLi() {
    constexpr float pointsPerPercent = 10;
    float percent = 0;
    if (game().KuaijiID != 0) {
        const Record accountant = FindClass::FindPeopleWithID(game().KuaijiID);
        percent = static_cast<float>(accountant.get(person::Zhili)) / pointsPerPercent +
                  static_cast<float>(accountant.get(person::Suanshu)) / pointsPerPercent;
    }
    if (ownsProp(TeamPropEnum::Lunyu))
        percent += TeamPropWindowClass::LunyuEffect;
    return MathClass::FloatPointNums(percent, 2);
}

} // namespace TeamPositionClass
