/*
 * Checks that levels, button kinds and titles lead to the right sprite paths.
 */
#include "core/services/resources.h"

#include <gtest/gtest.h>

namespace {

TEST(Resources, FromLevelSixTwoMansionLevelsShareAnIcon) {
    // From level 6 on the icon is 6 + (level - 6) / 2, so 23 gives 14; it stops at 15.
    for (const auto& [level, icon] : {std::pair{5, 5}, {6, 6}, {7, 6}, {23, 14}, {24, 15}, {40, 15}}) {
        EXPECT_EQ(ReturnResource::returnHouseIcon(level).name(), "Image/icon/house/houseIcon" + std::to_string(icon));
    }
}

TEST(Resources, PathsSpellOutEnumerationsAndNegativeTitles) {
    EXPECT_EQ(ReturnResource::ButtonType(ButtonTypeEnum::redSquare).name(), "Kit/button-cinnabar");
    EXPECT_EQ(ReturnResource::playerFrontImage("woman", -1).name(), "Image/peopleMove/womanTitle-1Front");
}

} // namespace
