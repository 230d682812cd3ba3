#include "clock/rules/festivals.h"

#include "core/rules/list_tools.h"
#include "core/rules/numbers.h"
#include "core/state/game_data.h"

namespace JieRiClass {

bool isFestivalGood(std::string_view goodName) {
    const std::string& festival = game().currentHoliday;
    return festival != "none" && !festival.empty() && listToolClass::listContainString(holidayGoods, goodName);
}

int returnHolidayPrice(int oldValue, std::string_view goodName) {
    constexpr float festivalShare = 0.5f;
    return isFestivalGood(goodName) ? toInt(static_cast<float>(oldValue) * festivalShare) : oldValue;
}

} // namespace JieRiClass
